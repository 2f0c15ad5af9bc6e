#include "platform/core/FieldReader.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/SkinnedMeshRenderer.h"

namespace Engine {

void MeshFilter::ReadFields(FieldReader& fields) {
    if (fields.Has("mesh")) _mesh = Mesh::Named(fields.String("mesh"));
}

void SkinnedMeshRenderer::ReadFields(FieldReader& fields) {
    Renderer::ReadFields(fields);
    if (fields.Has("mesh")) _mesh = Mesh::Named(fields.String("mesh"));
    _updateWhenOffscreen = fields.Bool("updateWhenOffscreen", _updateWhenOffscreen);
}

}  // namespace Engine
