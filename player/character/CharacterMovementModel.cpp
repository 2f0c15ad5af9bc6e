/*
 * Moves and turns the avatar each frame from the joystick. Update first turns it, using the motion
 * left by the previous frame, then computes the new motion, hands it to the character controller
 * and eases the wall heading if one is set. The squared length of that motion before and after the
 * step decides which movement event is raised. Combat, gathering, camera and the banner service
 * are optional, and the steps that need them are skipped without them.
 */
#include "player/character/CharacterMovementModel.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <exception>
#include <string>

#include "platform/core/Log.h"
#include "platform/core/Math.h"
#include "platform/core/Time.h"
#include "platform/physics/CharacterController.h"
#include "player/ICharacterCombat.h"
#include "player/IPlayerFollowCamera.h"
#include "player/character/Character.h"
#include "player/character/CharacterSettings.h"
#include "player/character/IRvoController.h"
#include "player/character/InputModel.h"
#include "player/gathering/ICharacterGathering.h"
#include "sdk/IAdBannerAutoRefresh.h"

namespace Tundralis::Gameplay {

namespace {

// Compared with squared lengths, so it stands for a length of 0.00001.
constexpr float kZeroSquared = 1e-10f;
constexpr float kDegToRad = 0.017453292f;

float SquaredLength(const glm::vec3& v) { return glm::dot(v, v); }

glm::vec3 Flat(const glm::vec3& v) { return {v.x, 0.0f, v.z}; }

// Engine-style: the signed angle in degrees about `axis` from `from` to `to`.
// Bit for bit: a kept turn is used again only for the very same input.
bool Same(const glm::vec3& a, const glm::vec3& b) { return std::memcmp(&a, &b, sizeof(glm::vec3)) == 0; }

// With the axis (0, 1, 0), turning from +Z to +X gives 90 and from +Z to -X gives -90. A vector of
// almost no length gives 0 instead of a division by zero.
float SignedAngle(const glm::vec3& from, const glm::vec3& to, const glm::vec3& axis) {
    const float denominator = std::sqrt(SquaredLength(from) * SquaredLength(to));
    if (denominator < 1e-15f) return 0.0f;
    // Rounding can push the quotient slightly past 1, where acos would return NaN.
    const float cosine = std::clamp(glm::dot(from, to) / denominator, -1.0f, 1.0f);
    const float angle = std::acos(cosine) * 57.29578f;
    return glm::dot(axis, glm::cross(from, to)) < 0.0f ? -angle : angle;
}

}  // namespace

CharacterMovementModel::CharacterMovementModel(const CharacterSettings& settings, InputModel& inputModel,
                                               Character& character, Collaborators collaborators)
    : _settings(settings), _inputModel(inputModel), _characterView(character), _collaborators(collaborators) {
    if (_collaborators.camera != nullptr) _collaborators.camera->FollowTarget(*_characterView.GetTransform());
}

void CharacterMovementModel::SetEnabled(bool enabled) {
    _enabled = enabled;
    // Both are cleared so that an avatar enabled again starts from rest instead of sliding on. No
    // movement event is raised here.
    if (!enabled) {
        _smoothedMoveDir = glm::vec3(0.0f);
        _inputMotion = glm::vec3(0.0f);
    }
}

int CharacterMovementModel::AddUniqueMoveSpeedMultiplier(float multiplier) {
    // The returned key is what the update and remove calls below take. The event follows the
    // change, so a listener that asks for the total reads the new value.
    const int key = _temporaryMoveSpeedChanges.Add(multiplier);
    OnMovementSpeedChanged.Raise();
    return key;
}

bool CharacterMovementModel::UpdateUniqueMoveSpeedMultiplier(int key, float multiplier) {
    if (!_temporaryMoveSpeedChanges.Set(key, multiplier)) return false;
    OnMovementSpeedChanged.Raise();
    return true;
}

bool CharacterMovementModel::RemoveUniqueMoveSpeedMultiplier(int key) {
    if (!_temporaryMoveSpeedChanges.Remove(key)) return false;
    OnMovementSpeedChanged.Raise();
    return true;
}

// The lowest multiplier wins; they are not multiplied together. 0.5 and 0.8 give 0.5, and a lone
// 1.5 gives 1.5. With none the speed is unchanged.
float CharacterMovementModel::GetTotalUniqueMoveSpeedMultiplier() const {
    if (_temporaryMoveSpeedChanges.Count() == 0) return 1.0f;
    float lowest = 0.0f;
    // Keeps the initial 0 from being taken as the minimum.
    bool first = true;
    for (float value : _temporaryMoveSpeedChanges.GetAllValues()) {
        if (first || value < lowest) lowest = value;
        first = false;
    }
    return lowest;
}

float CharacterMovementModel::GetStateDependantMovementSpeed() const {
    const bool inCombat = _collaborators.combat != nullptr &&
                          _collaborators.combat->State() != CharacterCombatState::NotInCombat;
    return inCombat ? _settings.InCombatMovementSpeed() : _settings.MovementSpeed();
}

Engine::CharacterController* CharacterMovementModel::GetCharacterController() const {
    return _characterView.CharacterController();
}

void CharacterMovementModel::ClearWallHeading() {
    // Listeners get 0 at once, without the easing that UpdateWallHeading applies.
    _wallHeading.reset();
    OnWallHeadingChanged.Raise(0.0f);
}

void CharacterMovementModel::ForceMovementEnd() {
    // The event below is raised even when the avatar was already at rest.
    _inputMotion = glm::vec3(0.0f);
    MovementEnded.Raise();
}

void CharacterMovementModel::Update() {
    // A skipped frame raises no event and leaves the last motion as it was.
    if (!_enabled || !_characterView.IsAlive() || _characterView.IsActionsLocked()) return;
    if (_collaborators.pellumo != nullptr)
        _collaborators.pellumo->EnableAdBannerAutoRefresh(SquaredLength(_inputMotion) < kZeroSquared);

    if (Engine::Component* animation = _characterView.AnimationComponent()) {
        Engine::Transform& transform = *animation->GetTransform();
        // The animated model has to sit at its parent's origin, so an offset left on it is
        // reported and removed.
        if (SquaredLength(transform.GetLocalPosition()) >= kZeroSquared) {
            Engine::Log::Error("Nested object in Character hierarchy has position offset: " +
                               animation->GetGameObject()->GetName() + ". Consider checking cinematics.");
            transform.SetLocalPosition(glm::vec3(0.0f));
        }
    }

    const float delta = Engine::Time::DeltaTime();
    const float before = SquaredLength(_inputMotion);
    // Rotation must come first to use the previous frame's motion; after UpdateMovement, LookPoint
    // would already see the new one.
    UpdateRotation(delta);
    UpdateMovement(delta);
    if (_wallHeading) UpdateWallHeading(delta);
    const float after = SquaredLength(_inputMotion);
    const bool input = _inputModel.InputExists();

    // An end needs both low motion and no input, a start both enough motion and input. A held
    // joystick therefore never counts as an end, and motion that is only easing out never counts
    // as a start.
    if (before > MovementThreshold) {
        if (after <= MovementThreshold && !input) {
            MovementEnded.Raise();
            return;
        }
    } else if (after > MovementThreshold && input) {
        // Gathering is interrupted first, so listeners of MovementStarted run after it.
        if (_collaborators.gathering != nullptr) _collaborators.gathering->InterruptGathering();
        MovementStarted.Raise();
        return;
    }
    // Raised in the frame that crosses the limit downwards, and not in a frame that already raised
    // a start or an end.
    if (before >= NearEndThreshold && after < NearEndThreshold && !input) MovementNearEnd.Raise();
}

void CharacterMovementModel::UpdateMovement(float delta) {
    Engine::CharacterController* controller = _characterView.CharacterController();
    const glm::vec2 joystick = _inputModel.InputDirection();
    glm::vec3 direction(joystick.x, 0.0f, joystick.y);
    const float length = glm::length(direction);
    // Only the direction of the joystick counts, not how far it is pushed: (0.3, 0.4) becomes
    // (0.6, 0.8).
    direction = length > 1e-5f ? direction / length : glm::vec3(0.0f);

    // The share of the remaining gap closed in this frame: an acceleration of 10 and a frame of
    // 0.02 s close a fifth of it. The clamp keeps a long frame from overshooting the direction.
    const float t = std::clamp(delta * _settings.Acceleration(), 0.0f, 1.0f);
    _smoothedMoveDir += (direction - _smoothedMoveDir) * t;
    const float speed = _settings.MovementSpeed() * GetTotalUniqueMoveSpeedMultiplier();
    _inputMotion = _smoothedMoveDir * speed;

    // A blocked avatar without input stops at once instead of easing out.
    if (controller != nullptr && controller->GetVelocity() == glm::vec3(0.0f) && joystick == glm::vec2(0.0f))
        _inputMotion = glm::vec3(0.0f);

    // Pushes the avatar out of a combat target it overlaps, in proportion to the depth. With a
    // reach of 1.0 and a distance of 0.8 the push is 0.2 times SeparationStrength. At distance 0
    // there is no direction to push in, so nothing is added.
    ICharacterCombat* combat = _collaborators.combat;
    if (combat != nullptr && controller != nullptr && combat->HasCurrentTarget()) {
        if (Engine::Transform* target = combat->CurrentTargetTransform()) {
            const glm::vec3 own = controller->GetTransform()->GetPosition();
            const float reach = controller->GetRadius() + combat->CurrentTargetColliderRadius();
            const glm::vec3 away = own - target->GetPosition();
            const float distance = glm::length(away);
            if (distance < reach && distance > 0.0f)
                _addedMotion += away / distance * ((reach - distance) * SeparationStrength);
        }
    }

    if (_collaborators.camera != nullptr) {
        const glm::vec3 cameraForward = Flat(_collaborators.camera->MainCameraForward());
        // The turn is rebuilt only when the flattened camera direction changes, which saves the
        // trigonometry while the camera keeps its heading.
        if (!_cameraTurn.kept || !Same(_cameraTurn.from, cameraForward)) {
            const float angle = SignedAngle(Engine::Math::Forward(), cameraForward, Engine::Math::Up());
            _cameraTurn = KeptTurn{true, cameraForward, glm::angleAxis(angle * kDegToRad, Engine::Math::Up())};
        }
        // Turns the motion from joystick space to the camera's heading. The smoothed direction
        // itself stays unturned, so the camera's turn is not applied to it again next frame.
        _inputMotion = _cameraTurn.turn * _inputMotion;
    }

    if (controller != nullptr) {
        // The push is added only for the controller and stays out of _inputMotion, so being pushed
        // does not raise movement events.
        controller->SimpleMove(_inputMotion + _addedMotion);
        if (auto* rvo = _rvo.Of(_characterView.RvoController())) {
            try {
                // Passes on the velocity the controller reports after the move, not the one
                // requested. A failure is logged and the frame goes on.
                rvo->SetVelocity(controller->GetVelocity());
            } catch (const std::exception& error) {
                Engine::Log::Error(std::string("Error while setting RVO velocity: ") + error.what());
            }
        }
    }
    // Cleared on every pass, even without a controller, so pushes do not pile up.
    _addedMotion = glm::vec3(0.0f);
}

// The first match wins: the combat target while shooting or in melee, then a reachable gathering
// target, then the combat target while in combat without input, and last the point ahead along the
// motion. At rest that last point is the avatar's own position, which UpdateRotation takes as no
// turn.
glm::vec3 CharacterMovementModel::LookPoint() const {
    ICharacterCombat* combat = _collaborators.combat;
    if (combat != nullptr && combat->HasCurrentTarget()) {
        const CharacterCombatState state = combat->State();
        if (state == CharacterCombatState::Shooting || state == CharacterCombatState::Melee)
            if (Engine::Transform* target = combat->CurrentTargetTransform()) return target->GetPosition();
    }
    ICharacterGathering* gathering = _collaborators.gathering;
    if (gathering != nullptr && gathering->HasReachableMainTarget())
        return gathering->IsFlamethrowerInUse() ? gathering->MainTargetObjectPosition()
                                                : gathering->MainTargetHitPosition();
    if (combat != nullptr && combat->State() == CharacterCombatState::InCombat && !_inputModel.InputExists() &&
        combat->HasCurrentTarget())
        if (Engine::Transform* target = combat->CurrentTargetTransform()) return target->GetPosition();
    return _characterView.GetTransform()->GetPosition() + _inputMotion;
}

void CharacterMovementModel::UpdateRotation(float delta) {
    Engine::Transform& transform = *_characterView.GetTransform();
    // A constraining wall sets the rotation at once, without easing. If its transform is gone, the
    // usual turning applies.
    if (_wallHeading && _wallHeading->ConstrainRotation) {
        if (Engine::Transform* wall = _wallHeading->WallReference.Get()) {
            transform.SetRotation(wall->GetRotation());
            return;
        }
    }
    // Flattened so that a target higher or lower than the avatar does not tilt it.
    glm::vec3 direction = Flat(LookPoint() - transform.GetPosition());
    const float length = glm::length(direction);
    if (length <= 1e-5f || SquaredLength(direction) < kZeroSquared) return;
    direction /= length;
    // A rotation speed of 10 and a frame of 0.05 s turn the avatar half of the remaining way; at 1
    // it faces the target at once.
    const float factor = std::clamp(delta * _settings.RotationSpeed(), 0.0f, 1.0f);
    if (!_lookRotation.kept || !Same(_lookRotation.from, direction))
        _lookRotation = KeptTurn{true, direction, Engine::Math::LookRotation(direction)};
    transform.SetRotation(glm::slerp(transform.GetRotation(), _lookRotation.turn, factor));
}

// Needs _wallHeading to be set, which Update checks. The target is the cosine between the flat
// velocity and the direction to the wall's position: 1 straight towards it, 0 at a right angle, -1
// straight away. Almost no speed, or a missing wall or controller, eases back to 0.
void CharacterMovementModel::UpdateWallHeading(float delta) {
    Engine::CharacterController* controller = _characterView.CharacterController();
    Engine::Transform* wall = _wallHeading->WallReference.Get();
    float target = 0.0f;
    if (controller != nullptr && wall != nullptr) {
        const glm::vec3 velocity = Flat(controller->GetVelocity());
        if (velocity.x * velocity.x + velocity.z * velocity.z >= 0.001f) {
            const glm::vec3 toWall = wall->GetPosition() - controller->GetTransform()->GetPosition();
            const float toWallLength = glm::length(toWall);
            if (toWallLength > 0.0f)
                target = std::clamp(glm::dot(toWall / toWallLength, glm::normalize(velocity)), -1.0f, 1.0f);
        }
    }
    // Limits the change per frame: a rate of 2 and a frame of 0.1 s move the value from 0 to 0.2
    // on its way to 1.
    _currentWallHeading = Engine::Math::MoveTowards(_currentWallHeading, target, _wallHeading->HeadingRate * delta);
    OnWallHeadingChanged.Raise(_currentWallHeading);
}

}  // namespace Tundralis::Gameplay
