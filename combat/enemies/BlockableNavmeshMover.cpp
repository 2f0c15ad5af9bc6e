/*
 * Holds and releases a navigation mover through its can-move flag, with _blocked remembering which
 * state was applied last so repeated calls do nothing. Disabling also leaves it held, so movement
 * resumes only after AllowUpdate, not on enabling alone.
 */
#include "combat/enemies/BlockableNavmeshMover.h"

#include <exception>
#include <string>

#include <glm/geometric.hpp>

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Transform.h"
#include "world/navigation/INavigationMover.h"

namespace Tundralis::Gameplay::Enemies {

void BlockableNavmeshMover::OnDisable() {
    INavigationMover* mover = Mover();
    if (mover == nullptr) return;
    // A throw from the mover is logged here, so the reset below still runs.
    try {
        mover->SetMoverEnabled(false);
    } catch (const std::exception& error) {
        Engine::Log::Warning(std::string("[BlockableNavmeshMover] ") + error.what(), this);
    }
    ForceResetMovementState();
}

void BlockableNavmeshMover::ForceResetMovementState() {
    INavigationMover* mover = Mover();
    if (mover == nullptr) return;
    mover->SetCanMove(false);
    _blocked = true;
    mover->SetHorizontalVelocity(glm::vec3(0.0f));
    mover->ResetMovementState();
}

void BlockableNavmeshMover::BlockUpdate() {
    INavigationMover* mover = Mover();
    if (_blocked || mover == nullptr) return;
    mover->SetCanMove(false);
    _blocked = true;
    mover->SetHorizontalVelocity(glm::vec3(0.0f));
}

void BlockableNavmeshMover::AllowUpdate() {
    INavigationMover* mover = Mover();
    if (!_blocked || mover == nullptr) return;
    _blocked = false;
    mover->SetCanMove(true);
    const Engine::Transform* body = GetTransform();
    // The mover takes over the object's pose before it gets a velocity, or it would start from
    // where it was held.
    mover->FinalizeMovement(body->GetPosition(), body->GetRotation());
    const glm::vec3 forward = body->Forward();
    const glm::vec3 flat(forward.x, 0.0f, forward.z);
    const float length = glm::length(flat);
    // A forward of (0.6, 0.8, 0) flattens to length 0.6 and gives (1, 0, 0); a vertical one gives
    // zero instead of dividing by zero.
    mover->SetHorizontalVelocity(length > Epsilon ? flat / length : glm::vec3(0.0f));
}

void BlockableNavmeshMover::OverrideBlocking(bool v) {
    if (INavigationMover* mover = Mover()) mover->SetCanMove(v);
}

}  // namespace Tundralis::Gameplay::Enemies
