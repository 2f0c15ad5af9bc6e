/*
 * Moves the player's temperature toward a goal over time and derives the cold look, the speed
 * loss, the damage and the warmth pose from it. The goal is the active temperature if there is
 * one, else the scene's ambient one. SetTemperature and ReleaseTemperature just swap the goal and
 * request a reseed; the next Update works out where the transition starts and advances it.
 * Movement and gathering events restart the warmth timer, which runs while the character is idle
 * at a warmth point.
 */
#include "world/temperature/TemperatureModel.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/core/GameObject.h"
#include "platform/core/Math.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/tween/TransformTweens.h"
#include "player/character/Character.h"
#include "player/character/CharacterMovementModel.h"
#include "player/character/Health.h"
#include "player/character/ICharacterColdLook.h"
#include "player/gathering/ICharacterGatheringEvents.h"
#include "world/IEnemyHealthBars.h"

namespace Tundralis::Gameplay {

namespace {

// Accepts the ends in either order, since a new goal can be warmer or colder than the last; both
// ends count as between.
bool Between(float value, float a, float b) { return value >= std::min(a, b) && value <= std::max(a, b); }

}  // namespace

TemperatureModel::TemperatureModel(const TemperatureSettings& settings, Scene scene, Character& character,
                                   CharacterMovementModel& movement, Collaborators collaborators)
    : _ambientTemperature(settings.GetTemperatureForScene(scene)),
      _defaultUpdateTime(settings.DefaultTemperatureUpdateTime),
      _healthLossConfig(settings.HealthLossConfig),
      _coldVisualConfig(settings.ColdVisualConfig),
      _moveSpeedLossConfig(settings.MoveSpeedLossConfig),
      _character(&character),
      _characterMoveModel(movement),
      _collaborators(collaborators) {
    // Current value and transition start both sit on the ambient goal, so the scene opens without
    // a drift.
    _temperature = _ambientTemperature->Temperature;
    _previousTemperature = _ambientTemperature->Temperature;
    // The callbacks capture this, so the subscriptions must not outlive the model; Dispose drops
    // them.
    _movementStarted = Engine::Subscription(movement.MovementStarted, [this] { OnMovingChanged(true); });
    _movementEnded = Engine::Subscription(movement.MovementEnded, [this] { OnMovingChanged(false); });
    if (ICharacterGatheringEvents* gathering = _collaborators.gathering) {
        _gatheringStarted = Engine::Subscription(gathering->GatheringStarted(), [this] { OnGatheringChanged(true); });
        _gatheringStopped = Engine::Subscription(gathering->GatheringStopped(), [this] { OnGatheringChanged(false); });
        // A failed attempt counts as gathering too and holds back the warmth timer until it stops.
        _gatheringFailureStarted =
            Engine::Subscription(gathering->GatheringFailureStarted(), [this] { OnGatheringChanged(true); });
        _gatheringFailureStopped =
            Engine::Subscription(gathering->GatheringFailureStopped(), [this] { OnGatheringChanged(false); });
    }
}

TemperatureModel::~TemperatureModel() { Dispose(); }

void TemperatureModel::Dispose() {
    // Dispose can be called early and runs again from the destructor; the flag turns the second
    // run into nothing.
    if (_disposed) return;
    _disposed = true;
    _movementStarted = Engine::Subscription();
    _movementEnded = Engine::Subscription();
    _gatheringStarted = Engine::Subscription();
    _gatheringStopped = Engine::Subscription();
    _gatheringFailureStarted = Engine::Subscription();
    _gatheringFailureStopped = Engine::Subscription();
    _gameLoaded = Engine::Subscription();
    // The turn tween writes the avatar's transform; it must not outlive us.
    KillTurnTween();
}

const TemperatureInfo& TemperatureModel::GetCurrentTemperatureMod() const {
    return _hasActiveTemperature && _activeTemperature != nullptr ? *_activeTemperature : *_ambientTemperature;
}

float TemperatureModel::DurationOf(const TemperatureInfo& goal) const {
    // A stronger goal is reached sooner: a default time of 10 with strength 2 gives 5. The lower
    // bound keeps a zero or negative strength from breaking the division.
    return _defaultUpdateTime / std::max(goal.TemperatureStrength, MinTemperatureStrength);
}

float TemperatureModel::GetCurrentTemperatureUpdateDuration() const { return DurationOf(GetCurrentTemperatureMod()); }

void TemperatureModel::SetTemperature(const std::shared_ptr<TemperatureInfo>& info) {
    // Setting the goal that is already active must not request a reseed, so repeated calls are
    // harmless to a running transition.
    if (info == nullptr || info == _activeTemperature) return;
    _activeTemperature = info;
    _hasActiveTemperature = true;
    _resetUpdateTimer = true;
}

void TemperatureModel::ReleaseTemperature(const std::shared_ptr<TemperatureInfo>& info) {
    // Only the holder of the active goal can release it. If a second zone sets its goal before the
    // first lets go, the first one's late release leaves the newer goal in place.
    if (info == nullptr || info != _activeTemperature) return;
    _activeTemperature.reset();
    _hasActiveTemperature = false;
    _resetUpdateTimer = true;
}

void TemperatureModel::SetWarmthPoint(const glm::vec3& position) {
    _warmthPoint = position;
    _insideWarmthPoint = true;
    ResetWarmth();
}

void TemperatureModel::ReleaseWarmthPoint() {
    _insideWarmthPoint = false;
    ResetWarmth();
}

void TemperatureModel::UpdateTemperature(float value) {
    if (!_enabled) return;
    _temperature = value;
    TemperatureChanged.Raise(value);
}

void TemperatureModel::ForceUpdateTemperature(float value) {
    // Sets the value but not the transition's start or timer, so a transition still running
    // overwrites it on the next Update.
    UpdateTemperature(value);
    UpdateColdVisuals();
    UpdateMoveSpeed();
    UpdateColdDamage();
}

void TemperatureModel::OnGameLoaded() {
    // After loading, the temperature jumps to the goal instead of drifting there from the value
    // the model was built with.
    const float goal = GetCurrentTemperatureMod().Temperature;
    if (_enabled) {
        _temperature = goal;
        TemperatureChanged.Raise(goal);
    }
    UpdateColdVisuals();
    _previousTemperature = goal;
    _resetUpdateTimer = true;
}

void TemperatureModel::CallOnGameLoadedOn(Engine::Event<>& loaded) {
    _gameLoaded = Engine::Subscription(loaded, [this] { OnGameLoaded(); });
}

void TemperatureModel::Update() {
    if (!_enabled) return;
    const TemperatureInfo& goal = GetCurrentTemperatureMod();
    if (_resetUpdateTimer) {
        _resetUpdateTimer = false;
        // The goal of the previous reseed is passed on before the next line replaces it. Several
        // swaps between two updates thus lead to one reseed, measured from the last goal that was
        // really pursued.
        Reseed(_resetPreviousTemp);
        _resetPreviousTemp = goal.Temperature;
    }

    const float delta = Engine::Time::DeltaTime();
    if (_insideWarmthPoint && !_characterMoving && !_characterGathering) {
        _warmthStayTimer += delta;
        EvaluateWarmthPose();
    }

    const float duration = DurationOf(goal);
    // Once the transition is over, the value is no longer rewritten and TemperatureChanged falls
    // silent until a reseed winds the timer back.
    if (_temperatureUpdateTimer < duration) {
        _temperatureUpdateTimer += delta;
        UpdateTemperature(GetNextTemperature(_previousTemperature, goal.Temperature, _temperatureUpdateTimer, duration));
        UpdateColdVisuals();
        // Raised once per transition, because the condition above fails from the next update on.
        if (_temperatureUpdateTimer >= duration) OnTemperatureStabilize.Raise();
    }

    // These run in settled updates as well: damage builds up with time, and a new goal may allow
    // or forbid either effect.
    UpdateMoveSpeed();
    UpdateColdDamage();
}

void TemperatureModel::Reseed(float previousGoal) {
    const TemperatureInfo& goal = GetCurrentTemperatureMod();
    // A value between the old and new goals is treated as partway along that route. From 0 to -20
    // with the value at -5, progress is 0.25, so a duration of 8 starts at 2 and 6 remain. A value
    // off the route, such as 5, becomes the start itself and takes the full duration.
    const float start = Between(_temperature, previousGoal, goal.Temperature) ? previousGoal : _temperature;
    const float progress = InvertTemperature(start, goal.Temperature, _temperature);
    _temperatureUpdateTimer = DurationOf(goal) * progress;
    _previousTemperature = start;
}

float TemperatureModel::GetNextTemperature(float last, float next, float timer, float duration) {
    // The last step usually overshoots the duration; the clamp stops it at the goal.
    return last + (next - last) * Engine::Math::Clamp01(timer / duration);
}

float TemperatureModel::InvertTemperature(float from, float to, float value) {
    // Equal ends would divide by zero; 0 places the timer at the start.
    if (from == to) return 0.0f;
    return Engine::Math::Clamp01((value - from) / (to - from));
}

void TemperatureModel::UpdateColdVisuals() {
    Character* character = _character.Get();
    if (character == nullptr) return;
    const float ratio = _coldVisualConfig.Get(_temperature);
    if (ICharacterColdLook* visual = _visualLook.Of(character->Visual())) visual->SetCurrentColdLevel(ratio);
    if (ICharacterColdLook* animation = _animationLook.Of(character->AnimationComponent())) animation->UpdateColdRatio(ratio);
}

void TemperatureModel::UpdateMoveSpeed() {
    // Both must agree: the temperature has to call for a loss and the current goal has to permit
    // it.
    const bool applies =
        _moveSpeedLossConfig.ShouldApply(_temperature) && GetCurrentTemperatureMod().CanReduceMoveSpeed;
    const float speed = _moveSpeedLossConfig.GetMoveSpeed(_temperature);
    // Leaves the movement model alone while neither the speed nor the decision has changed, which
    // is the usual case in a settled update.
    if (std::fabs(speed - _lastMoveSpeed) < std::numeric_limits<float>::epsilon() && applies == _moveSpeedApplied)
        return;
    _lastMoveSpeed = speed;
    if (!applies) {
        // Only our own key: keys are drawn at random, so a stale one could belong to another owner.
        if (_moveSpeedApplied) _characterMoveModel.RemoveUniqueMoveSpeedMultiplier(_moveSpeedKey);
        _moveSpeedKey = -1;
    } else if (!_moveSpeedApplied || !_characterMoveModel.UpdateUniqueMoveSpeedMultiplier(_moveSpeedKey, speed)) {
        // Reached when no multiplier is in place yet, or when the movement model reports that the
        // old key could not be updated; either way a new key is taken.
        _moveSpeedKey = _characterMoveModel.AddUniqueMoveSpeedMultiplier(speed);
    }
    // Stored last, since the branches above compare against the previous state.
    _moveSpeedApplied = applies;
}

void TemperatureModel::UpdateColdDamage() {
    // At the start temperature itself there is no damage. The timer is not cleared here, so a
    // part-filled interval carries over to the next cold spell.
    if (!GetCurrentTemperatureMod().CanReceiveColdDamage || !(_temperature < _healthLossConfig.Start)) return;
    _healthLossTimer += Engine::Time::DeltaTime();
    if (_healthLossTimer < _healthLossConfig.Interval) return;
    // Subtracting keeps the overshoot: with an interval of 2, a timer at 2.03 continues from 0.03,
    // so the average rate does not depend on the frame rate.
    _healthLossTimer -= _healthLossConfig.Interval;

    Character* character = _character.Get();
    if (character == nullptr) return;
    const int damage = _healthLossConfig.GetHealthLossAtTemperature(_temperature);
    character->ApplyDamage(static_cast<float>(damage));

    // The bar is optional display; the damage has already been dealt when either part is absent.
    UI::IEnemyHealthBars* bars = _collaborators.healthBars;
    UI::IWorldSpaceUIOwner* owner = character->WorldSpaceUIOwner();
    if (bars == nullptr || owner == nullptr) return;
    if (bars->ShowEnemyHealthBar(*owner, HealthBarLifetime, true)) {
        if (Health* health = character->HealthComponent()) bars->BindHealthBar(*owner, *health);
    }
}

void TemperatureModel::ResetWarmth() {
    // Cleared before the pose is evaluated, so that the animation is sent a warmth ratio of 0.
    _warmthStayTimer = 0.0f;
    _lookingAtWarmthPoint = false;
    KillTurnTween();
    EvaluateWarmthPose();
}

void TemperatureModel::KillTurnTween() {
    if (_warmthPointTurnTween.IsActive()) _warmthPointTurnTween.Kill();
    _warmthPointTurnTween = Engine::Tween();
}

void TemperatureModel::EvaluateWarmthPose() {
    Character* character = _character.Get();
    if (character == nullptr) return;
    if (ICharacterColdLook* animation = _animationLook.Of(character->AnimationComponent()))
        animation->UpdateWarmthPointRatio(Engine::Math::Clamp01(_warmthStayTimer / WarmthStayInterval));
    // The ratio above is refreshed on each call, but the turn begins once per stay, after the
    // delay.
    if (_lookingAtWarmthPoint || _warmthStayTimer < WarmthTurnDelay) return;

    KillTurnTween();
    Engine::Transform* transform = character->GetTransform();
    if (transform == nullptr) return;
    glm::vec3 direction = _warmthPoint - transform->GetPosition();
    // Flattened so that the character turns about the vertical axis and does not tilt toward a
    // higher or lower point.
    direction.y = 0.0f;
    const float length = glm::length(direction);
    // Standing on the point leaves no direction to face; the turn is skipped, yet still marked as
    // done below.
    direction = length < MinTemperatureStrength ? glm::vec3(0.0f) : direction / length;
    if (direction != glm::vec3(0.0f))
        _warmthPointTurnTween =
            Engine::TransformTweens::Rotate(*transform, Engine::Math::LookRotation(direction), WarmthTurnDuration);
    _lookingAtWarmthPoint = true;
}

void TemperatureModel::OnMovingChanged(bool moving) {
    // Starting and stopping both restart the warmth stay. The flag is kept up to date outside a
    // warmth point too, so a later SetWarmthPoint knows whether the character is moving.
    if (_insideWarmthPoint) ResetWarmth();
    _characterMoving = moving;
}

void TemperatureModel::OnGatheringChanged(bool gathering) {
    // Gathering has its own flag, so ending it while the character still moves does not restart
    // the timer's count.
    if (_insideWarmthPoint) ResetWarmth();
    _characterGathering = gathering;
}

}  // namespace Tundralis::Gameplay
