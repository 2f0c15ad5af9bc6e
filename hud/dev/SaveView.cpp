/*
 * Reads the component's own fields first, then the four references of a single save entry.
 */
#include "hud/dev/SaveView.h"

#include "platform/core/FieldReader.h"

namespace Tundralis::Debug {

void SaveView::ReadFields(Engine::FieldReader& fields) {
    Component::ReadFields(fields);
    _references.Read(fields, {"_loadButton", "_deleteButton", "_copyButton", "_nameLabel"});
}

}  // namespace Tundralis::Debug
