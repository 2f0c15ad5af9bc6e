#pragma once

#include "platform/core/ClassBase.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/physics/ITriggerListener.h"

namespace Engine {
class Animator;
class CharacterController;
class Transform;
}  // namespace Engine

namespace Tundralis::Gameplay {

// While the player is inside, drives the animator float "Heading": +1
// walking straight at the wall, -1 away from it, 0 along it or standing.
class WallHeadingZone : public Engine::Component, public Engine::ITriggerListener {
public:
    ENGINE_CLASS(WallHeadingZone, Component)

    void OnTriggerEnter(Engine::Collider& other) override;
    void OnTriggerExit(Engine::Collider& other) override;
    void MoveHeadingTowards(float target);

    bool IsPlayerInside() const { return isPlayerInside; }
    float CurrentHeading() const { return currentHeading; }
    void Setup(Engine::Transform* wall, float rate, bool constrain);
    // The target heading for a controller moving with `velocity`.
    float TargetHeading(const glm::vec3& controllerPosition, const glm::vec3& velocity) const;

    // `wallReference`, `headingRate`, `constrainRotation`.
    void ReadFields(Engine::FieldReader& fields) override;

protected:
    void Awake() override;
    void Update() override;

private:
    Engine::Ref<Engine::Transform> wallReference;
    float headingRate = 1.0f;
    bool constrainRotation = false;
    Engine::Ref<Engine::Animator> playerAnimator;
    Engine::Ref<Engine::CharacterController> playerController;
    bool isPlayerInside = false;
    float currentHeading = 0.0f;
};

}  // namespace Tundralis::Gameplay
