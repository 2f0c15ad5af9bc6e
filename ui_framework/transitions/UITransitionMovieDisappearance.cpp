/*
 * Slides the bars apart and fades the header out in one sequence, then switches the bars off and
 * reports the end. Interrupt kills the sequence and goes straight to the hidden state, so the bars
 * end up off on either path.
 */
#include "ui_framework/transitions/UITransitionMovieDisappearance.h"

#include <utility>

#include "platform/core/FieldReader.h"
#include "platform/tween/PropertyTweens.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "ui_framework/transitions/MovieDecorations.h"

namespace Brask::UICore {

UITransitionMovieDisappearance::~UITransitionMovieDisappearance() { _decorationDisAppearanceAnimation.Kill(); }

void UITransitionMovieDisappearance::ReadFields(Engine::FieldReader& fields) {
    _duration = fields.Float("_duration", _duration);
    ReadDecorations(fields);
}

// Leaves the header's alpha alone, so that Play can fade it from its present value.
void UITransitionMovieDisappearance::ShowDecorations(bool show) {
    SetBarsActive(show);
}

void UITransitionMovieDisappearance::Play(FinishCallback finishCallback) {
    ShowDecorations(true);
    // The header waits for one half and fades during the other, ending together with the bars: a
    // duration of 1 gives a fade from 0.5 to 1.
    const float half = _duration * 0.5f;
    Engine::Sequence sequence = Engine::Tweens::NewSequence();
    sequence.SetUnscaled(true);
    if (Engine::RectTransform* top = _topDecoration.Get())
        sequence.Insert(0.0f,
                        Engine::PropertyTweens::AnchoredPositionY(*top, MovieDecorations::HiddenBarOffset, _duration));
    if (Engine::RectTransform* bottom = _bottomDecoration.Get())
        sequence.Insert(
            0.0f, Engine::PropertyTweens::AnchoredPositionY(*bottom, -MovieDecorations::HiddenBarOffset, _duration));
    if (Engine::Text* header = _headerText.Get())
        sequence.Insert(half, Engine::PropertyTweens::Alpha(*header, 0.0f, half));
    // The callback uses this object, which is why the destructor kills the sequence. The bars go
    // off before the caller is told, so a next transition that switches them on again is not
    // undone.
    sequence.OnComplete([this, callback = std::move(finishCallback)] {
        ShowDecorations(false);
        if (callback) callback();
    });
    _decorationDisAppearanceAnimation = sequence;
}

void UITransitionMovieDisappearance::Interrupt() {
    _decorationDisAppearanceAnimation.Kill();
    HideDecorations();
}

}  // namespace Brask::UICore
