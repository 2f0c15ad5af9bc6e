#pragma once

#include <typeindex>

#include "companion/ICompanionState.h"
#include "platform/core/Event.h"
#include "platform/core/Object.h"

namespace Engine {
class Transform;
}

namespace Tundralis {
class StateChangableObjectEntity;
}

namespace Tundralis::Gameplay::Companion {

class Companion;
class CompanionPathfindingBehaviour;
class ScavengeForLootCacheStateDataContainer;

// Carries out a scavenge send: the dog barks, runs to the cache's digging
// spot and starts digging there. The mover's speed and end-reached distance
// come back when the state ends.
class ScavengeForLootCacheState : public ICompanionState {
public:
    static constexpr const char* NoTargetMessage = "ScavengeForLootCacheState: No target loot cache";
    static constexpr const char* ReachedMessage = "ScavengeForLootCacheState: Reached loot cache position.";
    static constexpr float DiggingEndReachedDistance = 0.5f;

    explicit ScavengeForLootCacheState(Companion* companion);

    Companion* GetCompanion() const override { return _companion; }
    std::type_index DataTypeForState() const override;
    void OnEnter() override;
    void Tick() override;
    void OnExit() override;
    // Withdraws the send.
    void ForceQuit() override;

    // Keeps the cache and writes it and its transform (none for no cache) into the container.
    void SetTargetLootCache(StateChangableObjectEntity* lootCache);
    StateChangableObjectEntity* TargetLootCache() const { return _targetLootCache.Get(); }
    bool IsBarking() const { return _isBarking; }

private:
    Companion* _companion;
    ScavengeForLootCacheStateDataContainer& Container() const;
    void OnBarkingStopped();

    CompanionPathfindingBehaviour* _pathFindingBehaviour;
    Engine::Ref<StateChangableObjectEntity> _targetLootCache;
    float _originalEndReachedDistance = 0.0f;
    float _maxSpeedToApplyOnExit = 0.0f;
    Engine::Ref<Engine::Transform> _diggingPosition;
    bool _isBarking = false;
    bool _entered = false;
    Engine::Subscription _speedChanged;
    Engine::Subscription _barkingFinished;
};

}  // namespace Tundralis::Gameplay::Companion
