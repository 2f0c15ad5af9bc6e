#pragma once

#include <glm/vec3.hpp>

#include "platform/core/ClassBase.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace Tundralis::Gameplay {
class DestructibleObject;
}

namespace Tundralis::Gameplay::Enemies {

// Marks a destructible object an enemy may sit at, and the point it faces
// while seated. Fields `destructible` (the object's own when left out) and
// `lookAtOffset` (local, (0, 0, 1)).
class DestructibleForEnemy : public Engine::Component {
public:
    ENGINE_CLASS(DestructibleForEnemy, Component)

    DestructibleObject* Destructible() const { return _destructible.Get(); }
    glm::vec3 LookAtPosition() const;

    void SetDestructible(DestructibleObject* destructible);
    void SetLookAtOffset(const glm::vec3& offset) { _lookAtOffset = offset; }

    void ReadFields(Engine::FieldReader& fields) override;
    void Awake() override;

private:
    Engine::Ref<DestructibleObject> _destructible;
    glm::vec3 _lookAtOffset{0.0f, 0.0f, 1.0f};
};

}  // namespace Tundralis::Gameplay::Enemies
