/*
 * Reads the base component's fields, then the references of the list, input field and spawn
 * button.
 */
#include "hud/dev/DebugSpawnEnemyView.h"

#include "platform/core/FieldReader.h"

namespace Tundralis::Debug {

void DebugSpawnEnemyView::ReadFields(Engine::FieldReader& fields) {
    Component::ReadFields(fields);
    _references.Read(fields, {"_itemsDropdownList", "_inputField", "_spawnButton"});
}

}  // namespace Tundralis::Debug
