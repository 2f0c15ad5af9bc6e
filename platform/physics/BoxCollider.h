#pragma once

#include "platform/core/ClassBase.h"
#include "platform/physics/Collider.h"

namespace Engine {

// An oriented box; `size` is the full size in the object's local units.
class BoxCollider : public Collider {
public:
    ENGINE_CLASS(BoxCollider, Collider)
    const glm::vec3& GetSize() const { return _size; }
    void SetSize(const glm::vec3& size) {
        _size = size;
        VolumeChanged();
    }

    ColliderShape Shape() const override { return ColliderShape::Box; }
    ColliderVolume WorldVolume() const override;
    // `isTrigger`, `center`, `size`.
    void ReadFields(FieldReader& fields) override;

private:
    glm::vec3 _size{1.0f};
};

}  // namespace Engine
