/*
 * Reads the base component's fields, then the references of the input field and set button.
 */
#include "hud/dev/DebugTemperatureView.h"

#include "platform/core/FieldReader.h"

namespace Tundralis::Debug {

void DebugTemperatureView::ReadFields(Engine::FieldReader& fields) {
    Component::ReadFields(fields);
    _references.Read(fields, {"_inputField", "_setButton"});
}

}  // namespace Tundralis::Debug
