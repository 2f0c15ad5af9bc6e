/*
 * Switches two letter-box bars off and reports the end before Play returns. The bars are reached
 * through references that ReadFields or SetDecorations fills in. Nothing runs over time here, so
 * Interrupt has no tween to kill and just switches the bars off again.
 */
#include "ui_framework/transitions/UITransitionMovieWithoutBlackBarsAppearance.h"

#include "platform/core/FieldReader.h"
#include "platform/ui/RectTransform.h"
#include "ui_framework/transitions/MovieDecorations.h"

namespace Brask::UICore {

void UITransitionMovieWithoutBlackBarsAppearance::ReadFields(Engine::FieldReader& fields) {
    fields.Reference("_topDecoration", _topDecoration);
    fields.Reference("_bottomDecoration", _bottomDecoration);
}

void UITransitionMovieWithoutBlackBarsAppearance::SetDecorations(Engine::RectTransform* top,
                                                                 Engine::RectTransform* bottom) {
    _topDecoration = top;
    _bottomDecoration = bottom;
}

void UITransitionMovieWithoutBlackBarsAppearance::ShowDecorations(bool show) {
    MovieDecorations::SetBarsActive(_topDecoration.Get(), _bottomDecoration.Get(), show);
}

void UITransitionMovieWithoutBlackBarsAppearance::Play(FinishCallback finishCallback) {
    ShowDecorations(false);
    // Comes after the bars are off, so a callback that switches them on has the last word.
    if (finishCallback) finishCallback();
}

void UITransitionMovieWithoutBlackBarsAppearance::Interrupt() { ShowDecorations(false); }

}  // namespace Brask::UICore
