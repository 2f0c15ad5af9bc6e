/*
 * Reads the base component's fields, then the references of the scenario list and its load button.
 */
#include "hud/dev/DebugFocusCameraCutsceneView.h"

#include "platform/core/FieldReader.h"

namespace Tundralis::Debug {

void DebugFocusCameraCutsceneView::ReadFields(Engine::FieldReader& fields) {
    Component::ReadFields(fields);
    _references.Read(fields, {"_dropdownListScenarios", "_loadButton"});
}

}  // namespace Tundralis::Debug
