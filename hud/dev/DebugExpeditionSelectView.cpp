/*
 * Reads the base component's fields, then the references for choosing an expedition and segment
 * and for its three buttons.
 */
#include "hud/dev/DebugExpeditionSelectView.h"

#include "platform/core/FieldReader.h"

namespace Tundralis::Debug {

void DebugExpeditionSelectView::ReadFields(Engine::FieldReader& fields) {
    Component::ReadFields(fields);
    _references.Read(fields, {"_dropdownListExpeditions", "_segmentInputField", "_loadButton", "_removeReservedButton", "_addRequiredButton"});
}

}  // namespace Tundralis::Debug
