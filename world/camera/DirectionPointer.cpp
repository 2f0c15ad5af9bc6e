/*
 * Deactivates the pointer's own game object as soon as a collider counted as the player's
 * character enters its trigger.
 */
#include "world/camera/DirectionPointer.h"

#include "platform/core/GameObject.h"
#include "world/camera/PlayerColliders.h"

namespace Tundralis::Gameplay {

void DirectionPointer::OnTriggerEnter(Engine::Collider& other) {
    if (PlayerColliders::IsCharacter(other)) GetGameObject()->SetActive(false);
}

}  // namespace Tundralis::Gameplay
