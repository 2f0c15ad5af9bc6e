#pragma once

#include "companion/states/CompanionStateBase.h"
#include "platform/core/Event.h"
#include "platform/core/Object.h"

namespace Engine {
class Transform;
}

namespace Tundralis {
class ILootCacheBehaviour;
class StateChangableObjectEntity;
class StateChangeableObject;
}  // namespace Tundralis

namespace Tundralis::Gameplay::Companion {

class IsWaitingForPetStateDataContainer;

// After digging up a loot cache the dog walks to the cache's waiting spot,
// sits and waits for the player to claim the loot; then it may be petted.
// It gives up once the player walks away.
class IsWaitingForPetState : public CompanionStateBase {
public:
    static constexpr float WaitingSpotEndReachedDistance = 0.5f;

    explicit IsWaitingForPetState(Companion* companion) : CompanionStateBase(companion) {}

    std::type_index DataTypeForState() const override;
    void OnEnter() override;
    void Tick() override;
    void OnExit() override;
    // Withdraws the wait-for-pet request.
    void ForceQuit() override;

    bool IsWaitingForPetting() const { return _watingForPetting; }
    bool IsPettingDone() const { return _pettingDone; }

private:
    ILootCacheBehaviour* LootBehaviour() const;
    void SitDown();
    void CheckDistance();
    void OnLootClaimed(StateChangeableObject& claimed);
    void OnSitDown();
    void SetUpEngagement();
    void OnEngagementEnded();

    IsWaitingForPetStateDataContainer* _dataContainer = nullptr;
    // The cache whose loot behaviour the state uses; the reference tells a freed one.
    Engine::Ref<StateChangableObjectEntity> _targetLootCache;
    ILootCacheBehaviour* _targetLootCacheBehavior = nullptr;
    Engine::Ref<Engine::Transform> _waitingForPetPosition;
    float _originalEndReachedDistance = 0.0f;
    bool _watingForPetting = false;
    bool _pettingDone = false;
    Engine::Subscription _lootClaimed;
    Engine::Subscription _sitDownForPetting;
    Engine::Subscription _engagementEnded;
};

}  // namespace Tundralis::Gameplay::Companion
