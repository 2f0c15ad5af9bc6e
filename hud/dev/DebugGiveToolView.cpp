/*
 * Reads the base component's fields, then the references of its tool list and give button.
 */
#include "hud/dev/DebugGiveToolView.h"

#include "platform/core/FieldReader.h"

namespace Tundralis::Debug {

void DebugGiveToolView::ReadFields(Engine::FieldReader& fields) {
    Component::ReadFields(fields);
    _references.Read(fields, {"_dropdownListTools", "_giveButton"});
}

}  // namespace Tundralis::Debug
