/*
 * Reads the base component's fields, then the references of the item list, amount field, button
 * and category name.
 */
#include "hud/dev/DebugAddItemsView.h"

#include "platform/core/FieldReader.h"

namespace Tundralis::Debug {

void DebugAddItemsView::ReadFields(Engine::FieldReader& fields) {
    Component::ReadFields(fields);
    _references.Read(fields, {"_itemsDropdownList", "_inputField", "_addButton", "_categoryName"});
}

}  // namespace Tundralis::Debug
