#pragma once

#include <memory>

#include "platform/camera/Ray.h"
#include "platform/core/ClassBase.h"
#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsQueries.h"

namespace Engine {

class Mesh;

// A collider made of a mesh's triangles (every sub-mesh), placed by the
// object's transform. Ray casts meet the triangles from their front side (the
// side their winding faces) and report the triangle, its barycentric point
// and the interpolated texture coordinate; the navigation mesh rasterises
// the triangles. Overlaps, sphere casts and character controllers see the
// mesh's box.
// Without a mesh of its own it takes the MeshFilter's on the same object when
// it is enabled.
class MeshCollider : public Collider {
public:
    ENGINE_CLASS(MeshCollider, Collider)

    const std::shared_ptr<const Mesh>& GetSharedMesh() const { return _mesh; }
    void SetSharedMesh(std::shared_ptr<const Mesh> mesh);

    ColliderShape Shape() const override { return ColliderShape::Mesh; }
    ColliderVolume WorldVolume() const override;
    // The nearest front-facing triangle along the ray within `maxDistance`.
    bool Raycast(const Ray& ray, float maxDistance, RaycastHit& hit) const;

    // `isTrigger`, `mesh` (a mesh name).
    void ReadFields(FieldReader& fields) override;

protected:
    void OnEnable() override;

private:
    std::shared_ptr<const Mesh> _mesh;
};

}  // namespace Engine
