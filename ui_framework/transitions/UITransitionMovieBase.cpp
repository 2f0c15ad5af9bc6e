/*
 * Holds the two bars and the header for the film transitions and passes changes to them on to
 * MovieDecorations. The references come from the template fields or from SetDecorations, and
 * derived classes call the protected helpers in their own ReadFields, Play and Interrupt.
 */
#include "ui_framework/transitions/UITransitionMovieBase.h"

#include "platform/core/FieldReader.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "ui_framework/transitions/MovieDecorations.h"

namespace Brask::UICore {

void UITransitionMovieBase::SetDecorations(Engine::RectTransform* top, Engine::RectTransform* bottom,
                                           Engine::Text* header) {
    _topDecoration = top;
    _bottomDecoration = bottom;
    _headerText = header;
}

void UITransitionMovieBase::ReadDecorations(Engine::FieldReader& fields) {
    fields.Reference("_topDecoration", _topDecoration);
    fields.Reference("_bottomDecoration", _bottomDecoration);
    fields.Reference("_headerText", _headerText);
}

void UITransitionMovieBase::SetBarsActive(bool active) {
    MovieDecorations::SetBarsActive(_topDecoration.Get(), _bottomDecoration.Get(), active);
}

void UITransitionMovieBase::HideDecorations() {
    // The bars' position is not set here, so they are switched off wherever they stand.
    MovieDecorations::SetHeaderAlpha(_headerText.Get(), 0.0f);
    SetBarsActive(false);
}

}  // namespace Brask::UICore
