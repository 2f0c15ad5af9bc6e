/*
 * Fills the box's size and colour from the component's fields, by name.
 */
#include "framework/scene/GizmoBoxDrawer.h"

#include "platform/core/FieldReader.h"

namespace Brask {

void GizmoBoxDrawer::ReadFields(Engine::FieldReader& fields) {
    _size = fields.Vec3("_size");
    _color = fields.ColorValue("_color");
}

}  // namespace Brask
