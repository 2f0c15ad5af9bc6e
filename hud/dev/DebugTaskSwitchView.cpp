/*
 * Reads the base component's fields, then the references of the task list and its switch button.
 */
#include "hud/dev/DebugTaskSwitchView.h"

#include "platform/core/FieldReader.h"

namespace Tundralis::Debug {

void DebugTaskSwitchView::ReadFields(Engine::FieldReader& fields) {
    Component::ReadFields(fields);
    _references.Read(fields, {"_dropdownListTasks", "_switchButton"});
}

}  // namespace Tundralis::Debug
