#pragma once

#include "platform/core/ClassBase.h"
#include "platform/physics/Collider.h"

namespace Engine {

// A sphere; the radius grows with the largest axis of the object's scale.
class SphereCollider : public Collider {
public:
    ENGINE_CLASS(SphereCollider, Collider)
    float GetRadius() const { return _radius; }
    void SetRadius(float radius) {
        _radius = radius;
        VolumeChanged();
    }

    ColliderShape Shape() const override { return ColliderShape::Sphere; }
    ColliderVolume WorldVolume() const override;
    // `isTrigger`, `center`, `radius`.
    void ReadFields(FieldReader& fields) override;

private:
    float _radius = 0.5f;
};

}  // namespace Engine
