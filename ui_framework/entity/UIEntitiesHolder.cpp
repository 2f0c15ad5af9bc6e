/*
 * Fills the holder's canvas and rect transform references, either from the serialized fields or
 * from code that builds the holder by hand.
 */
#include "ui_framework/entity/UIEntitiesHolder.h"

#include "platform/core/FieldReader.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"

namespace Brask::UICore {

void UIEntitiesHolder::ReadFields(Engine::FieldReader& fields) {
    // The names are the keys looked up in the serialized data, so renaming one here breaks its
    // link to existing templates.
    fields.Reference("_canvas", _canvas);
    fields.Reference("_rectTransform", _rectTransform);
}

void UIEntitiesHolder::SetCanvas(Engine::Canvas* canvas) { _canvas = canvas; }

void UIEntitiesHolder::SetRectTransform(Engine::RectTransform* rectTransform) { _rectTransform = rectTransform; }

}  // namespace Brask::UICore
