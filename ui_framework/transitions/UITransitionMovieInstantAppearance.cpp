/*
 * Switches the bars on, sets them to y 0 and calls the finish callback, all before Play returns.
 * The header fade is started on the way and nobody waits for it, so its duration does not delay
 * the caller.
 */
#include "ui_framework/transitions/UITransitionMovieInstantAppearance.h"

#include "platform/core/FieldReader.h"
#include "platform/tween/PropertyTweens.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "ui_framework/transitions/MovieDecorations.h"

namespace Brask::UICore {

void UITransitionMovieInstantAppearance::ReadFields(Engine::FieldReader& fields) {
    _textFadeInDuration = fields.Float("_textFadeInDuration", _textFadeInDuration);
    ReadDecorations(fields);
}

void UITransitionMovieInstantAppearance::ShowDecorations(bool show) {
    MovieDecorations::SetHeaderAlpha(_headerText.Get(), 0.0f);
    SetBarsActive(show);
}

void UITransitionMovieInstantAppearance::Play(FinishCallback finishCallback) {
    // Makes the header transparent first, which gives the fade below its starting point.
    ShowDecorations(true);
    MovieDecorations::SetBarY(_topDecoration.Get(), 0.0f);
    MovieDecorations::SetBarY(_bottomDecoration.Get(), 0.0f);
    // The header holds the text fade alone; it dies with the text.
    if (Engine::Text* header = _headerText.Get()) Engine::PropertyTweens::Alpha(*header, 1.0f, _textFadeInDuration);
    // Called last, so a callback that starts another transition finds the bars already placed.
    if (finishCallback) finishCallback();
}

void UITransitionMovieInstantAppearance::Interrupt() { HideDecorations(); }

}  // namespace Brask::UICore
