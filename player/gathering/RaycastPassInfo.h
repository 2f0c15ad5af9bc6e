#pragma once

#include <cstdint>

#include "platform/physics/PhysicsQueries.h"

namespace Engine {
class GameObject;
}

namespace Tundralis::Gameplay {

// One object a passing cone cast met, with the hit by which it was first met.
struct RaycastPassInfo {
    Engine::GameObject* Go = nullptr;
    Engine::RaycastHit LastRay;
    std::int32_t Count = 1;
    std::int32_t Gap = 0;
    std::int32_t TAfter = 0;
};

}  // namespace Tundralis::Gameplay
