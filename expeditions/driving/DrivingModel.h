#pragma once

#include <functional>

#include <glm/glm.hpp>

#include "framework/IDisposable.h"
#include "platform/core/Event.h"
#include "platform/core/Object.h"
#include "player/IDrivingEvents.h"
#include "player/destructibles/ItemDropConfig.h"
#include "spine/models/IUpdateListener.h"
#include "spine/models/ModelBase.h"

namespace Engine {
class Transform;
}

namespace Brask::UICore {
class UIModel;
}

namespace Tundralis::Gameplay {

class Character;
class CharacterGatheringModel;
class CharacterInteractionModel;
class CharacterMovementModel;
class DriveVehicle;
class DrivingSettings;
class DrivingSpline;
class DrivingStarter;
class GameplayCameraModel;
class ICharacterCombatSwitch;
class IDrivingCompanion;
class IInteractable;
class InputModel;
class ItemsDropModel;

// The ride as the player sees it: the continue button over the vehicle,
// getting on and off (with the dog), the player's other controls locked while
// riding, lean and look-behind, and the events other models follow.
// Idle -> Preparing (get-on) -> Riding -> Getting off -> Idle.
class DrivingModel final : public ModelBase,
                           public Brask::IDisposable,
                           public IUpdateListener,
                           public Expeditions::IDrivingEvents {
public:
    struct Collaborators {
        InputModel* input = nullptr;
        CharacterMovementModel* movement = nullptr;
        GameplayCameraModel* camera = nullptr;
        CharacterInteractionModel* interaction = nullptr;
        CharacterGatheringModel* gathering = nullptr;
        ICharacterCombatSwitch* combat = nullptr;
        ItemsDropModel* itemsDrop = nullptr;
        const DrivingSettings* settings = nullptr;
        DrivingSpline* spline = nullptr;  // none outside expeditions
        Brask::UICore::UIModel* ui = nullptr;
        IDrivingCompanion* companion = nullptr;  // none without a dog
    };
    static constexpr float LookBehindCheckSeconds = 0.5f;
    static constexpr float DropMaxObjects = 30.0f;
    static inline const char* const DropSource = "GatheringDrop";

    explicit DrivingModel(Collaborators collaborators);
    ~DrivingModel() override;

    Engine::Event<> OnDrivingActivated;
    Engine::Event<> OnAfterDrivingActivated;
    Engine::Event<> OnStopDriving;
    Engine::Event<> OnSetupDriverOnBike;
    Engine::Event<> OnDriverOffBike;
    Engine::Event<>& OnSetupDriverOnBikeEvent() override { return OnSetupDriverOnBike; }
    Engine::Event<>& OnDriverOffBikeEvent() override { return OnDriverOffBike; }

    // From the continue button: the activation check first; on a pass one
    // get-on whose completion starts the leg. A refusal starts nothing.
    void ContinueDriving();
    // Starts a leg once `condition` holds (tested each frame), after the get-on.
    void ContinueDrivingAawaitable(std::function<bool()> condition);
    void ChangeGoalBlockerState(bool blocked) { _blockedByNotFinishedGoals = blocked; }
    void LockPlayerBeforeEnteringVehicle();
    // With `seatsCompanion` false (a get-on that did not seat the dog) it never waits for the dog.
    void SetupPlayerOnBike(std::function<void()> onPlayerOnBike, bool seatsCompanion = true);
    void GetOffBikeByExpeditionLeaveWindow();
    // Subscribed to the path's OnStop while riding; a refused stop moves nothing.
    void StopDriving();

    bool IsDriveActive() const override { return _activeDrive.IsAlive(); }
    bool IsOnVehicle() const { return _isOnVehicle; }
    bool CanChangeState() const { return _canChangeState; }
    bool IsBlockedByNotFinishedGoals() const { return _blockedByNotFinishedGoals; }
    bool IsLookingBehind() const { return _isLookingBehind; }
    float SideLean() const { return _currentSideLeanAmount; }
    float ForwardLean() const { return _currentForwardLeanAmount; }
    DrivingSpline* Spline() const { return _c.spline; }
    DriveVehicle* Vehicle() const;

    void Update() override;
    bool IsLoaded() const override { return ModelBase::IsLoaded(); }
    void Dispose() override;

private:
    bool ActivationCheck();
    void StartDriving();
    void SeatCompanion();
    void OnGetOffFinished();
    void UnlockPlayer();
    void OnInteractionStarted(IInteractable& interactable);
    void OnInteractionEnded(IInteractable& interactable);
    void OnDropLoot(const std::vector<ItemDropConfig>& drops, Engine::Transform& transform);
    void HideContinueWindow();
    void UpdateLookBehind(float deltaTime);
    void StopLookBehind();
    Character* GetCharacter() const;

    Collaborators _c;
    Engine::Ref<DrivingStarter> _activeDrive;
    bool _canChangeState = true;
    bool _blockedByNotFinishedGoals = false;
    float _currentSideLeanAmount = 0.0f;
    float _currentForwardLeanAmount = 0.0f;
    bool _isOnVehicle = false;
    // The get-on waits for the dog; the awaited start waits for its condition.
    bool _waitingForCompanion = false;
    std::function<bool()> _awaitedStart;
    // The look-back routine, run by Update.
    bool _lookBehindRunning = false;
    float _lookBehindCheckTimer = 0.0f;
    bool _isLookingBehind = false;
    float _lookBehindElapsed = 0.0f;
    float _lookBehindSign = 1.0f;
    Engine::Subscription _interactionStarted;
    Engine::Subscription _interactionEnded;
    Engine::Subscription _onStop;
    Engine::Subscription _dropLoot;
    bool _disposed = false;
};

}  // namespace Tundralis::Gameplay
