/*
 * Loads the root transform that a page hands out through RectTransform().
 */
#include "ui_framework/widgets/PaginatorPageBase.h"

#include "platform/core/FieldReader.h"

namespace Brask::UICore {

void PaginatorPageBase::ReadFields(Engine::FieldReader& fields) { fields.Reference("_root", _root); }

}  // namespace Brask::UICore
