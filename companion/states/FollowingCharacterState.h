#pragma once

#include "companion/states/CompanionStateBase.h"
#include "platform/core/Event.h"
#include "platform/core/Object.h"

namespace Tundralis {
class HeadSightConeLimiter;
}

namespace Tundralis::Gameplay {
class CharacterMovementModel;
class ColdAreaZonesModel;
}  // namespace Tundralis::Gameplay

namespace Tundralis::Gameplay::Companion {

class FollowingCharacterStateDataContainer;

// The default state: the dog follows the player with its head turned to the
// player's chest; while the player stands still it wanders to spots near the
// player now and then and may play an idle animation there.
class FollowingCharacterState : public CompanionStateBase {
public:
    static constexpr int MaxWanderPointRandomAttempts = 20;

    explicit FollowingCharacterState(Companion* companion);

    std::type_index DataTypeForState() const override;
    void OnEnter() override;
    void Tick() override;
    void OnExit() override;

    bool CanWander() const { return _canWander; }
    bool IsGoingToWanderPoint() const { return _goingToWanderPoint; }
    bool IsWanderingCooldownActive() const { return _wanderingCooldownActive; }
    float NextIdleWanderingTime() const { return _nextIdleWanderingTime; }

private:
    void UpdateCompanionSpeed();
    void HandleWanderingCooldown();
    void TryIdleInterruption();
    void GoToRandomWanderPoint();
    void SetHeadLook(bool active);

    // The dog's head look, found on its object when the state is built.
    Engine::Ref<HeadSightConeLimiter> _headSightConeLimiter;
    FollowingCharacterStateDataContainer* _dataContainer = nullptr;
    CharacterMovementModel* _characterMovementModel = nullptr;
    ColdAreaZonesModel* _coldAreaZonesModel = nullptr;
    Engine::Subscription _speedChanged;
    bool _wanderingCooldownActive = false;
    bool _goingToWanderPoint = false;
    bool _canWander = false;
    float _nextIdleWanderingTime = 0.0f;
    float _noInputTimeInSec = 0.0f;
};

}  // namespace Tundralis::Gameplay::Companion
