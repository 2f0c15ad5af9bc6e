#pragma once

#include <memory>

#include <glm/glm.hpp>

#include "framework/IDisposable.h"
#include "platform/core/CastCache.h"
#include "platform/core/Event.h"
#include "platform/core/Object.h"
#include "platform/tween/Tween.h"
#include "spine/models/IUpdateListener.h"
#include "player/character/ICharacterColdLook.h"
#include "spine/models/ModelBase.h"
#include "world/temperature/TemperatureSettings.h"

namespace Tundralis::UI {
class IEnemyHealthBars;
}

namespace Tundralis::Gameplay {

class Character;
class CharacterMovementModel;
class ICharacterGatheringEvents;

// The player's body temperature in a gameplay scene. It moves in a straight
// line toward the current goal (a zone's, else the scene's ambient one); the
// cold slows the avatar, hurts it at a fixed interval and drives its frost
// look. Updated only while the game runs (a pausable listener).
class TemperatureModel : public ModelBase, public IUpdateListener, public Brask::IDisposable {
public:
    static constexpr float MinTemperatureStrength = 0.00001f;
    static constexpr float WarmthStayInterval = 1.0f;
    static constexpr float WarmthTurnDelay = 0.5f;
    static constexpr float WarmthTurnDuration = 0.5f;
    static constexpr float HealthBarLifetime = 2.0f;

    // Both optional: without gathering events the avatar never counts as
    // gathering; without health bars the damage shows no bar.
    struct Collaborators {
        ICharacterGatheringEvents* gathering = nullptr;
        UI::IEnemyHealthBars* healthBars = nullptr;
    };

    TemperatureModel(const TemperatureSettings& settings, Scene scene, Character& character,
                     CharacterMovementModel& movement, Collaborators collaborators);
    ~TemperatureModel() override;

    Engine::Event<float> TemperatureChanged;
    Engine::Event<> OnTemperatureStabilize;

    bool Enabled() const { return _enabled; }
    void SetEnabled(bool enabled) { _enabled = enabled; }

    // A zone's goal; the same object again changes nothing.
    void SetTemperature(const std::shared_ptr<TemperatureInfo>& info);
    // Only the goal in force is released.
    void ReleaseTemperature(const std::shared_ptr<TemperatureInfo>& info);
    void SetWarmthPoint(const glm::vec3& position);
    void ReleaseWarmthPoint();

    float GetTemperature() const { return _temperature; }
    const TemperatureInfo& GetCurrentTemperatureMod() const;
    float GetCurrentTemperatureUpdateDuration() const;
    const TemperatureSettings::ColdVisualConfiguration& GetColdVisualConfig() const { return _coldVisualConfig; }
    // True while this model holds a speed multiplier in the movement model.
    bool IsMoveSpeedApplied() const { return _moveSpeedApplied; }

    // Sets the body temperature and raises TemperatureChanged; nothing while disabled.
    void UpdateTemperature(float value);
    // The developer override: the value, then the look, the slowdown and the damage step.
    void ForceUpdateTemperature(float value);
    // Once all models of the state are loaded: the body starts at its goal.
    void OnGameLoaded();
    void CallOnGameLoadedOn(Engine::Event<>& loaded);

    void Update() override;
    bool IsLoaded() const override { return ModelBase::IsLoaded(); }
    void Dispose() override;

    static float GetNextTemperature(float last, float next, float timer, float duration);
    static float InvertTemperature(float from, float to, float value);

private:
    float DurationOf(const TemperatureInfo& goal) const;
    void Reseed(float previousGoal);
    void UpdateColdVisuals();
    void UpdateMoveSpeed();
    void UpdateColdDamage();
    void ResetWarmth();
    void EvaluateWarmthPose();
    void KillTurnTween();
    void OnMovingChanged(bool moving);
    void OnGatheringChanged(bool gathering);

    bool _hasActiveTemperature = false;
    bool _resetUpdateTimer = true;
    float _resetPreviousTemp = 0.0f;
    std::shared_ptr<TemperatureInfo> _activeTemperature;
    std::shared_ptr<TemperatureInfo> _ambientTemperature;
    float _temperature = 0.0f;
    float _temperatureUpdateTimer = 0.0f;
    float _previousTemperature = 0.0f;
    float _defaultUpdateTime = 5.0f;
    TemperatureSettings::HealthLossConfiguration _healthLossConfig;
    TemperatureSettings::ColdVisualConfiguration _coldVisualConfig;
    TemperatureSettings::MoveSpeedLossConfiguration _moveSpeedLossConfig;
    float _healthLossTimer = 0.0f;
    Engine::Ref<Character> _character;
    // The cold looks of the avatar's visual and animation, asked every frame.
    Engine::CastCache<ICharacterColdLook> _visualLook, _animationLook;
    CharacterMovementModel& _characterMoveModel;
    Collaborators _collaborators;
    bool _moveSpeedApplied = false;
    float _lastMoveSpeed = 1.0f;
    int _moveSpeedKey = -1;
    bool _insideWarmthPoint = false;
    glm::vec3 _warmthPoint{0.0f};
    bool _lookingAtWarmthPoint = false;
    bool _characterMoving = false;
    bool _characterGathering = false;
    float _warmthStayTimer = 0.0f;
    Engine::Tween _warmthPointTurnTween;
    bool _enabled = true;
    bool _disposed = false;

    Engine::Subscription _movementStarted, _movementEnded;
    Engine::Subscription _gatheringStarted, _gatheringStopped, _gatheringFailureStarted, _gatheringFailureStopped;
    Engine::Subscription _gameLoaded;
};

}  // namespace Tundralis::Gameplay
