#pragma once

#include <memory>

#include "platform/core/ClassBase.h"
#include "platform/core/Component.h"
#include "platform/render/Mesh.h"

namespace Engine {

// Holds the mesh a MeshRenderer on the same object draws. Field "mesh" (a name).
class MeshFilter : public Component {
public:
    ENGINE_CLASS(MeshFilter, Component)
    const std::shared_ptr<const Mesh>& GetSharedMesh() const { return _mesh; }
    void SetSharedMesh(std::shared_ptr<const Mesh> mesh) { _mesh = std::move(mesh); }
    void ReadFields(FieldReader& fields) override;

private:
    std::shared_ptr<const Mesh> _mesh;
};

}  // namespace Engine
