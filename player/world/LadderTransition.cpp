/*
 * Holds the steps that ladder transitions share. Play stores the request, locks the avatar's
 * actions and hands over to the subclass's Activate; the subclass steps the alignment and at the
 * end calls Completed, which unlocks and calls back. While an alignment runs, _alignTimer is zero
 * or more; a negative value means idle.
 */
#include "player/world/LadderTransition.h"

#include <algorithm>

#include <glm/gtc/quaternion.hpp>

#include "platform/core/GameObject.h"
#include "platform/core/Math.h"
#include "platform/core/Transform.h"
#include "platform/physics/CharacterController.h"
#include "player/character/Character.h"

namespace Tundralis::Gameplay {

void LadderTransition::Play(Character& character, const glm::vec3& outcomePosition, Services services,
                            std::function<void()> onCompleted) {
    // Activate can finish within this call when there is nothing to play, so the callback and the
    // lock must be in place before it.
    _character = &character;
    _goalPosition = outcomePosition;
    _services = services;
    _onCompleted = std::move(onCompleted);
    character.SetActionsLocked(true);
    Activate();
}

void LadderTransition::Completed() {
    if (Character* character = _character.Get()) character->SetActionsLocked(false);
    // Emptied before the call, so a callback that starts another Play on this object keeps its new
    // callback.
    auto done = std::move(_onCompleted);
    _onCompleted = nullptr;
    if (done) done();
}

void LadderTransition::StartAlign(const glm::vec3& spot, const glm::vec3& facing, float duration) {
    Character* character = _character.Get();
    if (character == nullptr) return;
    Engine::Transform& transform = *character->GetTransform();
    _alignFrom = transform.GetPosition();
    _alignTo = spot;
    _turnFrom = transform.GetRotation();
    // A zero vector can't be normalized, so it means keeping the present rotation.
    _turnTo = glm::dot(facing, facing) > 0.0f ? Engine::Math::LookRotation(glm::normalize(facing)) : _turnFrom;
    _alignDuration = std::max(duration, 0.0f);
    _alignTimer = 0.0f;
    if (auto* controller = character->CharacterController()) controller->SetEnabled(false);
    StepAlign(0.0f);
}

void LadderTransition::StepAlign(float deltaTime) {
    if (_alignTimer < 0.0f) return;
    Character* character = _character.Get();
    if (character == nullptr) {
        _alignTimer = -1.0f;
        return;
    }
    _alignTimer += deltaTime;
    // With a duration of 0.6 and 0.15 elapsed, t is 0.25. A zero duration gives 1, so StartAlign's
    // own first step already lands the avatar and turns the controller on again.
    const float t = _alignDuration > 0.0f ? std::clamp(_alignTimer / _alignDuration, 0.0f, 1.0f) : 1.0f;
    Engine::Transform& transform = *character->GetTransform();
    transform.SetPosition(glm::mix(_alignFrom, _alignTo, t));
    transform.SetRotation(glm::slerp(_turnFrom, _turnTo, t));
    if (t >= 1.0f) StopAlign();
}

void LadderTransition::StopAlign() {
    if (_alignTimer < 0.0f) return;
    _alignTimer = -1.0f;
    if (Character* character = _character.Get())
        if (auto* controller = character->CharacterController()) controller->SetEnabled(true);
}

}  // namespace Tundralis::Gameplay
