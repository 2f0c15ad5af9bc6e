/*
 * Reads the component's own fields first, then the references of the save list and its controls
 * for creating saves.
 */
#include "hud/dev/SavesView.h"

#include "platform/core/FieldReader.h"

namespace Tundralis::Debug {

void SavesView::ReadFields(Engine::FieldReader& fields) {
    Component::ReadFields(fields);
    _references.Read(fields, {"_scrollRect", "_savesHolder", "_saveViewPrototype", "_createSaveFromCurrentStateButton", "_createSaveFromBufferButton", "_newSaveNameInputField"});
}

}  // namespace Tundralis::Debug
