/*
 * Reads the base component's fields, then the references of the game mode list and load button.
 */
#include "hud/dev/DebugSceneSwitchView.h"

#include "platform/core/FieldReader.h"

namespace Tundralis::Debug {

void DebugSceneSwitchView::ReadFields(Engine::FieldReader& fields) {
    Component::ReadFields(fields);
    _references.Read(fields, {"_dropdownListGameModes", "_loadButton"});
}

}  // namespace Tundralis::Debug
