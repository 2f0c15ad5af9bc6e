#pragma once

#include "companion/statemachine/DataContainer.h"
#include "platform/core/Event.h"
#include "platform/core/Object.h"
#include "upgrades/StateChangeableObject.h"

namespace Engine {
class Transform;
}

namespace Tundralis::Gameplay::Companion {

class Companion;

// The send to a loot cache: the request, the target and the speed the
// scavenge state restores when it ends.
class ScavengeForLootCacheStateDataContainer : public SimpleStateMachine::DataContainer<Companion> {
public:
    explicit ScavengeForLootCacheStateDataContainer(Companion* source) : DataContainer(source) {}

    bool IsScavenging = false;
    float MaxSpeedOnStateExit = 0.0f;
    // Raised with the cache when the dog reaches its digging spot.
    Engine::Event<StateChangableObjectEntity*> ReachedLootCache;
    Engine::Event<> SpeedChanged;

    void SetCurrentTargetLootCache(StateChangableObjectEntity* cache, Engine::Transform* transform) {
        _lootCache = cache;
        _currentTargetLootCacheTransform = transform;
    }
    Engine::Transform* CurrentTargetLootCacheTransform() const { return _currentTargetLootCacheTransform.Get(); }
    StateChangableObjectEntity* LootCache() const { return _lootCache.Get(); }
    void OnReachedLootCache() { ReachedLootCache.Raise(_lootCache.Get()); }
    void InvokeSpeedChanged() { SpeedChanged.Raise(); }

private:
    Engine::Ref<StateChangableObjectEntity> _lootCache;
    Engine::Ref<Engine::Transform> _currentTargetLootCacheTransform;
};

}  // namespace Tundralis::Gameplay::Companion
