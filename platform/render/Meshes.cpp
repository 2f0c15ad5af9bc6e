/*
 * Reads the content fields of the two components that hold a mesh, turning a mesh name into the
 * shared Mesh through Mesh::Named.
 */
#include <string>

#include "platform/core/FieldReader.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/SkinnedMeshRenderer.h"

namespace Engine {

void MeshFilter::ReadFields(FieldReader& fields) {
    // An absent field keeps the current mesh, while an empty name sets it to null.
    if (fields.Has("mesh")) _mesh = Mesh::Named(fields.String("mesh"));
}

void SkinnedMeshRenderer::ReadFields(FieldReader& fields) {
    Renderer::ReadFields(fields);
    if (fields.Has("mesh")) _mesh = Mesh::Named(fields.String("mesh"));
    _updateWhenOffscreen = fields.Bool("updateWhenOffscreen", _updateWhenOffscreen);
    if (fields.Has("bones")) fields.References("bones", _bones);
    fields.Reference("rootBone", _rootBone);
    if (fields.Has("quality")) {
        const int quality = fields.Int("quality", 0);
        // Checked before the cast, so that 3, for example, goes to Fail.
        if (quality != 0 && quality != 1 && quality != 2 && quality != 4)
            fields.Fail("quality", "quality is 0, 1, 2 or 4, not " + std::to_string(quality));
        _quality = static_cast<SkinQuality>(quality);
    }
}

}  // namespace Engine
