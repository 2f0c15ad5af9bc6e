#pragma once

#include <unordered_map>
#include <vector>

#include <glm/vec3.hpp>

#include "combat/minigame/DailyDummyCloseReason.h"
#include "combat/minigame/DailyDummyType.h"
#include "combat/minigame/SniperMiniGameMode.h"
#include "combat/range/ShootingRangeRow.h"
#include "platform/async/Routine.h"
#include "platform/core/ClassBase.h"
#include "combat/sniper/SniperPosition.h"
#include "platform/core/Event.h"
#include "platform/core/OrderedMap.h"

namespace Tundralis::Gameplay {

class DailyChallengeDummy;
class ShootingRangeDummy;
class SniperMiniGameSettings;

// The sniper position of the shooting range: fixed free-practice dummies, and
// rows on which the daily challenge raises pooled dummies on free slots,
// keeping as many up as the challenge's progress asks, with a cap on
// survivors. Every hit and close request goes to the mini-game.
class ShootingRangePosition : public SniperPosition {
public:
    ENGINE_CLASS(ShootingRangePosition, SniperPosition)
    // World units between spawn slots.
    static constexpr float DailyDummiesSpawnOffset = 0.9f;

    ShootingRangePosition();
    ~ShootingRangePosition() override;

    Engine::Event<DailyChallengeDummy*, bool, glm::vec3> OnDailyDummyHit;
    Engine::Event<DailyChallengeDummy*, DailyDummyCloseReason> OnDailyDummyCloseRequested;

    void ReadFields(Engine::FieldReader& fields) override;

    void OnMiniGameModeChanged(const SniperMiniGameSettings& settings, SniperMiniGameMode mode,
                               bool isUpgradePurchased);
    void SpawnFirstDailyDummies();
    void EnableDailyDummiesBehaviours(bool enable);
    void ResetDailyDummies();
    void OpenFreePracticeDummies();
    void SetDailyDifficultyProgress(float progress);

    SniperMiniGameMode Mode() const { return _mode; }
    float DailyProgress() const { return _dailyProgress; }
    int ActiveDailyCount() const { return _activeDailyCount; }
    bool IsDailySpawningEnabled() const { return _isDailySpawningEnabled; }
    bool AreFreePracticeDummiesEnabled() const { return _areFreePracticeDummiesEnabled; }
    // The dummies spawned in the row now (closing ones included), in spawn order.
    std::vector<DailyChallengeDummy*> DailyDummiesInRow(int rowIndex) const;
    const std::vector<glm::vec3>* SpawnSlots(int rowIndex) const;
    // The slot the dummy stands on, or -1.
    int AssignedSlot(const DailyChallengeDummy& dummy) const;
    int SpawnedCount(DailyDummyType type) const;
    // The settings' target of raised dummies at the current progress.
    int GetTargetActiveDummies() const;

    // Code-built ranges set the dummies and rows before the object goes live.
    void SetFreePracticeDummies(std::vector<ShootingRangeDummy*> dummies);
    void SetRows(std::vector<ShootingRangeRow> rows);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    struct SpawnedDummy {
        int slot = -1;
        Engine::Subscription closeRequested;
        Engine::Subscription closeCompleted;
        Engine::Subscription partHit;
    };

    void BuildSpawnSlotsForRow(int rowIndex, const ShootingRangeRowConfig& config);
    void TrySpawnRandomRow();
    void SpawnDummy(int rowIndex);
    bool TryPickTypeWithRequirements(const std::vector<DailyDummyType>& allowed, DailyDummyType& picked) const;
    DailyDummyType PickWeighted(const std::vector<DailyDummyType>& kept) const;
    bool TryPickFreeSlot(int rowIndex, int& slot) const;
    void HandleCloseRequested(DailyChallengeDummy* dummy, DailyDummyCloseReason reason);
    void HandleCloseCompleted(DailyChallengeDummy* dummy);
    void ReleaseDailyDummy(DailyChallengeDummy* dummy);
    float RespawnDelay() const;
    Engine::Routine RespawnAfter(float delay);

    std::vector<Engine::Ref<ShootingRangeDummy>> _freePracticeDummies;
    std::vector<ShootingRangeRow> _dailyChallengeRowHolders;
    const SniperMiniGameSettings* _sniperMiniGameSettings = nullptr;
    SniperMiniGameMode _mode = SniperMiniGameMode::FreePractice;
    bool _upgradePurchased = false;
    bool _isDailySpawningEnabled = false;
    bool _areFreePracticeDummiesEnabled = true;
    // The challenge's behaviours run: dummies spawned meanwhile get them too.
    bool _areDailyBehavioursEnabled = false;
    int _activeDailyCount = 0;
    float _dailyProgress = 0.0f;
    Engine::OrderedMap<int, ShootingRangeRowConfig> _shootingRangeConfigsPerRow;
    Engine::OrderedMap<int, std::vector<Engine::Ref<DailyChallengeDummy>>> _dailyDummiesPerRow;
    Engine::OrderedMap<int, std::vector<glm::vec3>> _spawnSlotsPerRow;
    std::unordered_map<DailyChallengeDummy*, SpawnedDummy> _spawnedDummies;
    std::unordered_map<int, int> _activeTypeCounts;
    std::vector<Engine::RoutineHandle> _respawns;
};

}  // namespace Tundralis::Gameplay
