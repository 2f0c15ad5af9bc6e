#pragma once

namespace Engine {
class Collider;
}

namespace Tundralis::Gameplay {

// Who a scene trigger reacts to.
class PlayerColliders {
public:
    // The collider's object carries the player's Character.
    static bool IsCharacter(const Engine::Collider& collider);
    // The collider's object has a character controller (the player's).
    static bool HasCharacterController(const Engine::Collider& collider);
};

}  // namespace Tundralis::Gameplay
