/*
 * Loads the image's fields, offering each current value as the default.
 */
#include "platform/ui/RawImage.h"

#include "platform/core/FieldReader.h"

namespace Engine {

void RawImage::ReadFields(FieldReader& fields) {
    Component::ReadFields(fields);
    _texture = fields.String("_texture", _texture);
    // The vector carries x, y, width, height, not two corners.
    const glm::vec4 uv = fields.Vec4("_uvRect", glm::vec4(_uvRect.x, _uvRect.y, _uvRect.width, _uvRect.height));
    _uvRect = Rect(uv.x, uv.y, uv.z, uv.w);
    _color = fields.ColorValue("_color", _color);
}

}  // namespace Engine
