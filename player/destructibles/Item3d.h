#pragma once

#include <glm/glm.hpp>

#include "platform/core/ClassBase.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "player/destructibles/ItemDropConfig.h"

namespace Engine {
class Collider;
class Rigidbody;
class Transform;
}  // namespace Engine

namespace Tundralis::Gameplay {

// A pooled pickup thrown out of a broken object; it lies until its despawn
// time on the gameplay clock, then its share flies to the HUD.
class Item3d : public Engine::Component {
public:
    ENGINE_CLASS(Item3d, Component)
    float DespawnTime = 0.0f;
    ItemDropConfig DropConfig;
    int RealAmount = 0;

    // A random throw: (+-a, 2, +-b) with a and b in [0.5, 2].
    void Launch(Engine::Transform* cameraTransform, const glm::vec3& initialPosition, float despawnTime,
                const ItemDropConfig& dropConfig, int realAmount, const glm::vec3& maxScale);
    void Launch(Engine::Transform* cameraTransform, const glm::vec3& initialPosition, float despawnTime,
                const ItemDropConfig& dropConfig, int realAmount, const glm::vec3& maxScale, const glm::vec3& force);
    void Stop();

    Engine::Collider* GetCollider() const { return _collider.Get(); }
    Engine::Rigidbody* GetRigidbody() const { return _rigidbody.Get(); }

    void Awake() override;
    void LateUpdate() override;
    // `_rigidbody`.
    void ReadFields(Engine::FieldReader& fields) override;

private:
    Engine::Ref<Engine::Rigidbody> _rigidbody;
    Engine::Ref<Engine::Collider> _collider;
    Engine::Ref<Engine::Transform> _cameraTransform;
};

}  // namespace Tundralis::Gameplay
