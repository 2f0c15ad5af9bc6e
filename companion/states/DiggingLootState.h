#pragma once

#include <optional>
#include <typeindex>

#include "companion/ICompanionState.h"
#include "platform/async/CancellationTokenSource.h"
#include "platform/async/Task.h"
#include "platform/core/Object.h"

namespace Tundralis {
class StateChangableObjectEntity;
}

namespace Tundralis::Gameplay::Companion {

class Companion;
class DiggingLootStateDataContainer;

// Digs the target cache open in timed steps of game time (a pause stretches
// them), turns the opened cache towards the dog, makes its loot claimable
// and hands over to waiting for a pet. Dispose cancels a running dig.
class DiggingLootState : public ICompanionState {
public:
    static constexpr const char* NoLootBehaviourMessage =
        "[DiggingLootState] LootCacheUpgradableBehaviour not found on target loot cache";
    static constexpr const char* CancelledMessage = "[DiggingLootState] Digging process cancelled, reason: ";
    static constexpr const char* EndedMessage = "[DiggingLootState] Digging process ended";

    explicit DiggingLootState(Companion* companion);
    ~DiggingLootState() override;

    Companion* GetCompanion() const override { return _companion; }
    std::type_index DataTypeForState() const override;
    void OnEnter() override;
    void Tick() override {}
    void OnExit() override;
    void ForceQuit() override;

    void SetTargetLootCache(StateChangableObjectEntity* lootCache);
    StateChangableObjectEntity* TargetLootCache() const { return _targetLootCache.Get(); }
    // Cancels and forgets the running dig's source.
    void DisposeDiggingToken();
    bool IsDiggingRunning() const { return _cts.has_value(); }
    void Dispose();

private:
    Companion* _companion;
    Engine::Task<void> DiggingProcess(Engine::CancellationToken token);
    void RotateLootTowardsCompanion(StateChangableObjectEntity& cache) const;
    void CancelDiggingWhenRequested();

    Engine::Ref<StateChangableObjectEntity> _targetLootCache;
    std::optional<Engine::CancellationTokenSource> _cts;
    DiggingLootStateDataContainer* _dataContainer = nullptr;
    // The dig in flight; a new one replaces (and frees) the old.
    Engine::Task<void> _digging;
};

}  // namespace Tundralis::Gameplay::Companion
