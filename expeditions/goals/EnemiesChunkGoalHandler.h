#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <typeindex>
#include <unordered_set>
#include <utility>
#include <vector>

#include "expeditions/chunks/EnemiesChunkGroup.h"
#include "expeditions/goals/ChunkGoalHandlerBase.h"
#include "expeditions/goals/KillEnemiesChunkGoal.h"
#include "expeditions/goals/KillEnemiesChunkGoalSettings.h"
#include "expeditions/goals/SpawnInfoPerGoalData.h"
#include "framework/IDisposable.h"
#include "framework/SerializableGuid.h"
#include "platform/core/ClassBase.h"
#include "platform/core/Event.h"

namespace Tundralis {
class SettingsModel;
}

namespace Tundralis::EntitiesSpawnSystem {
class EntitiesSpawnModel;
class EntitySpawnPoint;
class ISpawnableEntity;
}  // namespace Tundralis::EntitiesSpawnSystem

namespace Tundralis::Gameplay {

class AdventureChunkConfig;
class EnemiesChunkGroup;
class GameplaySceneContext;

using EnemiesHandlerBase = ChunkGoalHandlerBase<KillEnemiesChunkGoal, KillEnemiesChunkGoalSettings>;

// The chunk component serving its kill goals: it spawns the chunk's enemy
// groups on the chunk's enemy points (at once, or when their event fires),
// records every enemy spawn under the goal monitoring its point (else as
// untracked), counts the deaths, marks a shown goal's living enemies and puts
// a resumed chunk's living enemies back on their points. Its enemy points
// must lie below it in the chunk.
class EnemiesChunkGoalHandler : public EnemiesHandlerBase {
public:
    ENGINE_CLASS(EnemiesChunkGoalHandler, EnemiesHandlerBase)
    static inline const char* const NoRecipeMessage =
        "[EnemiesChunkGoalHandler] Legacy restore: no recipe inference for point {0}; skipping.";
    // The goal id of the record of enemies no goal monitors.
    static const SerializableGuid UNTRACKED_GOAL_ID;

    ~EnemiesChunkGoalHandler() override;

    void Init(IModelsHolder& models, const std::vector<ChunkGoal*>& goals) override;
    void LoadProgress(const ChunkGoalHandlerData& record) override;
    void ChunkLoaded() override;
    void OnGoalDisplayed(const SerializableGuid& goalId) override;
    std::vector<ICameraFocusable*> ProvideCameraTargets(const SerializableGuid& goalId) override;
    void Dispose() override;

    // The goal's record, its activated-group list refreshed first (the
    // untracked record carries it); false when the goal has none yet.
    bool TryGetSpawnInfoData(const SerializableGuid& goalId, std::shared_ptr<SpawnInfoPerGoalData>& record);
    std::int32_t GetTotalSpawnedAmount(const SerializableGuid& goalId) const;
    std::int32_t GetKilledAmount(const SerializableGuid& goalId) const;

    const std::vector<std::shared_ptr<SpawnInfoPerGoalData>>& SpawnInfoPerGoal() const { return _spawnInfoPerGoal; }
    bool IsGroupActivated(const SerializableGuid& groupId) const;

private:
    void OnEnemySpawnedOnPoint(EntitiesSpawnSystem::ISpawnableEntity& entity, EntitiesSpawnSystem::EntitySpawnPoint& point,
                               const std::vector<std::type_index>& spawnParams);
    void OnEnemyKilled(EntitiesSpawnSystem::ISpawnableEntity& entity);
    SpawnInfoPerGoalData& GetOrCreateSpawnList(const SerializableGuid& goalId);
    SpawnInfoPerGoalData* TryGetSpawnInfoPerGoal(const SerializableGuid& goalId) const;
    void RebuildActivatedGroupsFromLegacySaveIfNeeded();
    void RestoreFromSpawnInfo();
    // Which recipe a point of an old record had: each group's points take
    // its flat recipe list in turn (point GUID text -> recipe).
    std::map<std::string, EnemiesChunkGroup::Recipe> BuildCoverageMapForLegacy() const;
    // Takes `info` out of `from` and appends it to `to`; the moved entry.
    static SpawnInfo& MoveSpawnInfo(SpawnInfoPerGoalData& from, SpawnInfoPerGoalData& to, SpawnInfo& info);
    // The registered (saved) name of a class; empty for an unregistered one.
    static std::string ToId(std::type_index type);
    // The same, kept per class: a spawn on a point that has its entry writes
    // the names without allocating.
    const std::string& CachedId(std::type_index type);
    void RegisterOrSpawnGroups();
    void SpawnGroup(const EnemiesChunkGroup& group);
    bool TryActivateGroup(const SerializableGuid& groupId);
    // The explicit points of every group that does not take the rest.
    std::vector<SerializableGuid> RestPoints() const;
    std::vector<SerializableGuid> ResolvePoolForGroup(const EnemiesChunkGroup& group) const;
    void SpawnIndicators(const KillEnemiesChunkGoal& goal);
    void ResetIndicators(const SerializableGuid& goalId);
    void RemoveIndicator(const Enemies::Enemy* enemy);
    void UpdateActivatedGroupsSaveData();

    std::vector<std::pair<std::type_index, std::string>> _typeIds;
    GameplaySceneContext* _sceneContext = nullptr;
    EntitiesSpawnSystem::EntitiesSpawnModel* _entitiesSpawnModel = nullptr;
    SettingsModel* _settingsModel = nullptr;
    std::vector<SerializableGuid> _allChunkPoints;
    std::vector<std::shared_ptr<SpawnInfoPerGoalData>> _spawnInfoPerGoal;
    const AdventureChunkConfig* _adventureConfig = nullptr;
    // Activated group ids in the order they came (by text).
    std::vector<SerializableGuid> _activatedGroupIds;
    std::unordered_set<std::string> _activatedGroupTexts;
    std::vector<std::unique_ptr<Brask::IDisposable>> _groupSpawnEventBindings;
    bool _loadedActivatedGroupIdsFromSave = false;
    std::vector<Engine::Subscription> _goalSubscriptions;
    Engine::Subscription _spawned;
    Engine::Subscription _killed;
};

}  // namespace Tundralis::Gameplay
