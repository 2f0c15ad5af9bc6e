/*
 * Slides both letter-box bars into place and fades the header in as one sequence, whose completion
 * reports the end to the caller. Play switches the bars on first and then builds the sequence from
 * whichever references are set. The sequence handle is kept so that Interrupt and the destructor
 * can kill a run that has not ended.
 */
#include "ui_framework/transitions/UITransitionMovieAppearance.h"

#include <utility>

#include "platform/core/FieldReader.h"
#include "platform/tween/PropertyTweens.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "ui_framework/transitions/MovieDecorations.h"

namespace Brask::UICore {

UITransitionMovieAppearance::~UITransitionMovieAppearance() { _decorationAppearanceAnimation.Kill(); }

void UITransitionMovieAppearance::ReadFields(Engine::FieldReader& fields) {
    _duration = fields.Float("_duration", _duration);
    ReadDecorations(fields);
}

void UITransitionMovieAppearance::ShowDecorations(bool show) {
    MovieDecorations::SetHeaderAlpha(_headerText.Get(), 0.0f);
    SetBarsActive(show);
}

void UITransitionMovieAppearance::Play(FinishCallback finishCallback) {
    // Must come before the tweens: it sets the header to alpha 0, so the fade covers the whole way
    // to 1.
    ShowDecorations(true);
    Engine::Sequence sequence = Engine::Tweens::NewSequence();
    sequence.SetUnscaled(true);
    // All tweens go in at time 0 and run side by side; a missing bar or header just leaves its
    // tween out.
    if (Engine::RectTransform* top = _topDecoration.Get())
        sequence.Insert(0.0f, Engine::PropertyTweens::AnchoredPositionY(*top, 0.0f, _duration));
    if (Engine::RectTransform* bottom = _bottomDecoration.Get())
        sequence.Insert(0.0f, Engine::PropertyTweens::AnchoredPositionY(*bottom, 0.0f, _duration));
    if (Engine::Text* header = _headerText.Get())
        sequence.Insert(0.0f, Engine::PropertyTweens::Alpha(*header, 1.0f, _duration));
    sequence.OnComplete([callback = std::move(finishCallback)] {
        if (callback) callback();
    });
    _decorationAppearanceAnimation = sequence;
}

void UITransitionMovieAppearance::Interrupt() {
    _decorationAppearanceAnimation.Kill();
    HideDecorations();
}

}  // namespace Brask::UICore
