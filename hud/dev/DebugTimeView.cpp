/*
 * Reads the base component's fields, then the references of the day, hour and minute input fields.
 */
#include "hud/dev/DebugTimeView.h"

#include "platform/core/FieldReader.h"

namespace Tundralis::Debug {

void DebugTimeView::ReadFields(Engine::FieldReader& fields) {
    Component::ReadFields(fields);
    _references.Read(fields, {"_daysInputField", "_hoursInputField", "_minInputField"});
}

}  // namespace Tundralis::Debug
