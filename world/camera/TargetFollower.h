#pragma once

#include <glm/glm.hpp>

#include "platform/core/ClassBase.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace Engine {
class GameObject;
}

namespace Tundralis::Gameplay {

// Keeps its object at a fixed offset from a target after every frame's
// movement; the rotation is left alone.
class TargetFollower : public Engine::Component {
public:
    ENGINE_CLASS(TargetFollower, Component)
    void Setup(Engine::GameObject* target, const glm::vec3& offset);

    void ReadFields(Engine::FieldReader& fields) override;

protected:
    void LateUpdate() override;

private:
    Engine::Ref<Engine::GameObject> _target;
    glm::vec3 _offset{0.0f};
};

}  // namespace Tundralis::Gameplay
