/*
 * Binds the authored "eventCamera" field to the reference that GetEventCamera reads.
 */
#include "platform/ui/GraphicRaycaster.h"

#include "platform/camera/Camera.h"
#include "platform/core/FieldReader.h"

namespace Engine {

void GraphicRaycaster::ReadFields(FieldReader& fields) { fields.Reference("eventCamera", _eventCamera); }

}  // namespace Engine
