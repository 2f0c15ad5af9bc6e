#pragma once

#include <memory>

#include "platform/camera/Renderer.h"
#include "platform/core/ClassBase.h"
#include "platform/render/Mesh.h"

namespace Engine {

// Draws a mesh bent by the skeleton; it holds its own mesh. Fields "mesh" (a
// name), "updateWhenOffscreen".
class SkinnedMeshRenderer : public Renderer {
public:
    ENGINE_CLASS(SkinnedMeshRenderer, Renderer)
    const std::shared_ptr<const Mesh>& GetSharedMesh() const { return _mesh; }
    void SetSharedMesh(std::shared_ptr<const Mesh> mesh) { _mesh = std::move(mesh); }
    // Whether it keeps skinning while off screen.
    bool GetUpdateWhenOffscreen() const { return _updateWhenOffscreen; }
    void SetUpdateWhenOffscreen(bool update) { _updateWhenOffscreen = update; }
    void ReadFields(FieldReader& fields) override;

private:
    std::shared_ptr<const Mesh> _mesh;
    bool _updateWhenOffscreen = false;
};

}  // namespace Engine
