#pragma once

#include <glm/glm.hpp>

namespace Engine {
class Transform;
}

namespace Tundralis::Gameplay {

struct DestructibleVfxSettings;

// A request to play a destructible's effect described by its own settings.
struct DestructibleVfxInfo {
    int OwnerIdHashCode = 0;
    const DestructibleVfxSettings* Settings = nullptr;
    glm::vec3 Position{0.0f};
    glm::vec3 SecondaryPosition{0.0f};
    Engine::Transform* Parent = nullptr;
    bool ResetLocalPosition = false;
};

}  // namespace Tundralis::Gameplay
