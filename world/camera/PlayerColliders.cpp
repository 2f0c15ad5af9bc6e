/*
 * Classifies a collider by the components on its own game object, so that scene triggers can pick
 * out the player; a collider without a game object fails both tests.
 */
#include "world/camera/PlayerColliders.h"

#include "platform/core/GameObject.h"
#include "platform/physics/CharacterController.h"
#include "player/character/Character.h"

namespace Tundralis::Gameplay {

bool PlayerColliders::IsCharacter(const Engine::Collider& collider) {
    const Engine::GameObject* object = collider.GetGameObject();
    return object != nullptr && object->GetComponent<Character>() != nullptr;
}

bool PlayerColliders::HasCharacterController(const Engine::Collider& collider) {
    const Engine::GameObject* object = collider.GetGameObject();
    return object != nullptr && object->GetComponent<Engine::CharacterController>() != nullptr;
}

}  // namespace Tundralis::Gameplay
