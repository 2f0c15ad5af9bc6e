/*
 * Drives the "Heading" parameter of the player's animator while the player is inside the trigger.
 * Entering collects the animator and the character controller, and leaving drops them. In between,
 * Update works out how directly the player moves towards the wall reference and eases the
 * parameter to that value. A missing wall is logged in Awake and makes Update do nothing.
 */
#include "world/zones/WallHeadingZone.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/animation/Animator.h"
#include "platform/core/FieldReader.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/physics/CharacterController.h"
#include "platform/physics/Collider.h"
#include "world/zones/PlayerAnimationHandler.h"

namespace Tundralis::Gameplay {

namespace {

glm::vec3 NormalizedOrZero(const glm::vec3& v) {
    const float length = glm::length(v);
    // Very short vectors give zero, which avoids dividing by a length near zero.
    return length < 0.00001f ? glm::vec3(0.0f) : v / length;
}

}  // namespace

void WallHeadingZone::ReadFields(Engine::FieldReader& fields) {
    fields.Reference("wallReference", wallReference);
    headingRate = fields.Float("headingRate", headingRate);
    constrainRotation = fields.Bool("constrainRotation");
}

void WallHeadingZone::Setup(Engine::Transform* wall, float rate, bool constrain) {
    wallReference = Engine::Ref<Engine::Transform>(wall);
    headingRate = rate;
    constrainRotation = constrain;
}

void WallHeadingZone::Awake() {
    // The collider becomes a trigger here, whatever the scene has set.
    if (auto* collider = GetComponent<Engine::Collider>()) collider->SetIsTrigger(true);
    if (!wallReference)
        Engine::Log::Error("[WallHeadingZone] No wallReference assigned on '" + GetGameObject()->GetName() + "'.", this);
}

void WallHeadingZone::OnTriggerEnter(Engine::Collider& other) {
    Engine::GameObject* entering = other.GetGameObject();
    if (!entering->CompareTag("Player")) return;
    auto* handler = entering->GetComponent<PlayerAnimationHandler>();
    if (handler == nullptr || handler->GetAnimator() == nullptr) {
        Engine::Log::Error("[WallHeadingZone] PlayerAnimationHandler or its Animator is missing on '" +
                               entering->GetName() + "'.",
                           this);
        return;
    }
    playerAnimator = Engine::Ref<Engine::Animator>(handler->GetAnimator());
    auto* controller = entering->GetComponentInChildren<Engine::CharacterController>(true);
    if (controller == nullptr) {
        Engine::Log::Error("[WallHeadingZone] No CharacterController found in the hierarchy of '" +
                               entering->GetName() + "'.",
                           this);
        // The animator was stored just above, so it is dropped again to keep a failed entry from
        // leaving half the references set.
        playerAnimator.Reset();
        return;
    }
    playerController = Engine::Ref<Engine::CharacterController>(controller);
    // Set last, once both references are in place, because Update tests this flag first.
    isPlayerInside = true;
}

void WallHeadingZone::OnTriggerExit(Engine::Collider& other) {
    if (!other.GetGameObject()->CompareTag("Player")) return;
    isPlayerInside = false;
    playerAnimator.Reset();
    playerController.Reset();
    // The next visit eases from 0 again instead of from the old heading.
    currentHeading = 0.0f;
}

float WallHeadingZone::TargetHeading(const glm::vec3& controllerPosition, const glm::vec3& velocity) const {
    if (!wallReference) return 0.0f;
    // This compares squared horizontal speed, so below about 0.03 units a second the target is 0.
    // Falling or jumping alone does not count as movement.
    if (velocity.x * velocity.x + velocity.z * velocity.z < 0.001f) return 0.0f;
    const glm::vec3 toWall = NormalizedOrZero(wallReference->GetPosition() - controllerPosition);
    const glm::vec3 moving = NormalizedOrZero(glm::vec3(velocity.x, 0.0f, velocity.z));
    // The dot product is 1 straight towards the wall reference, 0 across and -1 away. With the
    // wall at (3, 0, 4) from the player and movement along x, it is 0.6. A height difference
    // brings the result closer to 0, as toWall keeps its y part.
    return std::clamp(glm::dot(toWall, moving), -1.0f, 1.0f);
}

void WallHeadingZone::Update() {
    if (!isPlayerInside || !wallReference || !playerAnimator || !playerController) return;
    if (playerAnimator->GetRuntimeAnimatorController() == nullptr) return;
    Engine::Transform* controllerTransform = playerController->GetTransform();
    // While the constraint is on, the wall's whole rotation is copied each frame, replacing any
    // turn made elsewhere.
    if (constrainRotation) controllerTransform->SetRotation(wallReference->GetRotation());
    MoveHeadingTowards(TargetHeading(controllerTransform->GetPosition(), playerController->GetVelocity()));
}

void WallHeadingZone::MoveHeadingTowards(float target) {
    const float step = headingRate * Engine::Time::DeltaTime();
    // Snapping within one step prevents swinging around the target. At rate 10 and 0.02 seconds a
    // frame the step is 0.2, so going from 0 to 0.5 passes 0.2 and 0.4, then lands on 0.5.
    if (std::fabs(target - currentHeading) <= step) currentHeading = target;
    else currentHeading += target > currentHeading ? step : -step;
    if (playerAnimator) playerAnimator->SetFloat("Heading", currentHeading);
}

}  // namespace Tundralis::Gameplay
