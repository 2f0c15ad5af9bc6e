/*
 * Fills the panel's three references from its template fields, ready for the getters to hand out.
 */
#include "ui_framework/widgets/ClickablePanel.h"

#include "platform/core/FieldReader.h"

namespace Brask::UICore {

void ClickablePanel::ReadFields(Engine::FieldReader& fields) {
    fields.Reference("_root", _root);
    fields.Reference("_button", _button);
    fields.Reference("_canvasGroup", _canvasGroup);
}

}  // namespace Brask::UICore
