#pragma once

#include "platform/core/ClassBase.h"
#include "platform/physics/Collider.h"

namespace Engine {

// An upright capsule (along the object's local Y): `height` is the full
// height including both caps, never less than twice the radius.
class CapsuleCollider : public Collider {
public:
    ENGINE_CLASS(CapsuleCollider, Collider)
    float GetRadius() const { return _radius; }
    void SetRadius(float radius) {
        _radius = radius;
        VolumeChanged();
    }
    float GetHeight() const { return _height; }
    void SetHeight(float height) {
        _height = height;
        VolumeChanged();
    }

    ColliderShape Shape() const override { return ColliderShape::Capsule; }
    ColliderVolume WorldVolume() const override;
    // `isTrigger`, `center`, `radius`, `height`.
    void ReadFields(FieldReader& fields) override;

private:
    float _radius = 0.5f;
    float _height = 2.0f;
};

}  // namespace Engine
