/*
 * Reads the base component's fields, then the references of a tool list and its button.
 */
#include "hud/dev/DebugGiveShovelView.h"

#include "platform/core/FieldReader.h"

namespace Tundralis::Debug {

void DebugGiveShovelView::ReadFields(Engine::FieldReader& fields) {
    Component::ReadFields(fields);
    _references.Read(fields, {"_dropdownListTools", "_giveButton"});
}

}  // namespace Tundralis::Debug
