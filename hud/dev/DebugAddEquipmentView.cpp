/*
 * Reads the base component's fields first, then the designer references for the item and equipment
 * lists and their buttons.
 */
#include "hud/dev/DebugAddEquipmentView.h"

#include "platform/core/FieldReader.h"

namespace Tundralis::Debug {

void DebugAddEquipmentView::ReadFields(Engine::FieldReader& fields) {
    Component::ReadFields(fields);
    _references.Read(fields, {"_itemIdDropdownList", "_addButton", "_removeButton", "_equipmentIdDropdownList", "_equipButton", "_unequipButton"});
}

}  // namespace Tundralis::Debug
