/*
 * Lets the base entity read its fields first, then loads four named designer references into one
 * set.
 */
#include "hud/dev/LoggerWindow.h"

#include "platform/core/FieldReader.h"

namespace Tundralis::Debug {

void LoggerWindow::ReadFields(Engine::FieldReader& fields) {
    UIEntity::ReadFields(fields);
    _references.Read(fields, {"_closeButton", "_copyHistoryToBufferButton", "_titleRoot", "_logLabel"});
}

}  // namespace Tundralis::Debug
