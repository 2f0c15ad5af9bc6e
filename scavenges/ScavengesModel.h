#pragma once

#include <memory>
#include <string>
#include <unordered_set>
#include <vector>

#include "composition/session/IScavengeEntrancesRefresher.h"
#include "crafting/views/IScavengeActivity.h"
#include "framework/IDisposable.h"
#include "hud/IActiveScavengeSource.h"
#include "hud/IScavengeItemSources.h"
#include "hud/ScavengeType.h"
#include "platform/core/Event.h"
#include "platform/core/Object.h"
#include "scavenges/Scavenge.h"
#include "scavenges/ScavengeStoryProgress.h"
#include "scavenges/ScavengesModelData.h"
#include "sdk/analytics/IScavengeMilestones.h"
#include "sdk/statistics/IScavengeExitedSource.h"
#include "spine/models/ModelBase.h"

namespace Tundralis {

class GlobalProgressModel;
class InventoryModel;
class ScavengeEntrance;
class ScavengesSettings;
class ScenesModel;
class SceneSwitchingModel;
class SettingsModel;
struct ScavengeLevelSettings;

// The persistent model of the scavenges: which level of a type applies now
// and whether it is open, the hub's entrance looks, starting a scavenge (fuel,
// attempt count, the switch to the scavenge state) and leaving it, and the two
// saved tables (attempts per scene, last shown object per random group).
class ScavengesModel final : public ModelBase,
                             public Brask::IDisposable,
                             public IScavengeItemSources,
                             public IScavengeEntrancesRefresher,
                             public IScavengeExitedSource,
                             public IActiveScavengeSource,
                             public IScavengeMilestones {
public:
    using TaskSettings = Gameplay::Tasks::TaskSettings;

    static constexpr const char* PaymentSource = "ScavengeEntrance";

    ScavengesModel(SettingsModel& settingsModel, InventoryModel& inventoryModel,
                   SceneSwitchingModel& sceneSwitchingModel, GlobalProgressModel& globalProgressModel,
                   ScenesModel& scenesModel);
    ~ScavengesModel() override;

    Engine::Event<Scavenge*> ScavengeLoaded;
    Engine::Event<Scavenge*>& ScavengeExited() override { return _scavengeExited; }
    Engine::Event<Scavenge*>& ScavengeLoadedEvent() override { return ScavengeLoaded; }
    Gameplay::Tasks::Task* ActiveScavengeTask() const override;

    // IScavengeMilestones
    std::string ScavengeZoneName(const Scavenge& scavenge) const override;
    std::vector<std::pair<ItemId, int>> CollectedItemsOfActiveScavenge() const override;

    Scavenge* ActiveScavenge() const { return _activeScavenge.get(); }
    bool IsScavengeActive() const override { return _activeScavenge != nullptr; }
    ModelDataBase& SaveableData() override { return _data; }
    ScavengesModelData& Data() { return _data; }
    // Null when the local settings name none.
    const ScavengesSettings* Settings() const;

    // The level that applies now: the last one whose unlock task is done,
    // else the first; null when the type has no levels.
    const ScavengeLevelSettings* GetScavengeLevelSettings(ScavengeType type, const GameplaySessionModel& session) const;
    const ScavengeLevelSettings* GetScavengeLevelSettings(ScavengeType type, const ScavengeStoryProgress& story) const;
    const ScavengeLevelSettings* GetScavengeLevelSettingsByIndex(ScavengeType type, int index) const;
    bool IsScavengeUnlocked(const ScavengeLevelSettings& level, const GameplaySessionModel& session) const;
    static bool IsScavengeUnlocked(const ScavengeLevelSettings& level, const ScavengeStoryProgress& story);
    bool IsScavengeLockActive(const ScavengeLevelSettings& level, const GameplaySessionModel& session) const;
    static bool IsScavengeLockActive(const ScavengeLevelSettings& level, const ScavengeStoryProgress& story);

    void UpdateScavengeEntrancesVisibility(GameplaySessionModel& session) override;
    void UpdateScavengeEntrancesVisibility(const ScavengeStoryProgress& story);

    // Refused with a logged error, before anything is paid or counted, during
    // a scene switch or with less fuel than the level costs.
    void StartScavenge(const ScavengeLevelSettings* level, const TaskSettings* taskSettings);
    // Without an active scavenge it logs and does nothing.
    void ExitScavenge();
    void TryEndScavenge();
    void PayForScavenge(int cost);

    void IncrementAttemptCount(Scene scene);
    int GetScavengeAttemptCount(Scene scene) const;
    // 1 when the table has no entry for the active scavenge's scene.
    int GetActiveScavengeAttemptCount() const;
    void RecordLastShownObject(Scene scene, const std::string& groupGuid, int objectIndex);
    bool GetLastShownObjectIndex(Scene scene, const std::string& groupGuid, int& index) const;

    // IScavengeItemSources
    Scene ActiveScavengeScene() const override;
    // The session is the gameplay session; anything else reads as no progress.
    bool IsScavengeTypeUnlocked(ScavengeType type, const IGameplaySessionTasks& session) const override;
    bool DoesScavengeYield(ScavengeType type, ItemId item, const IGameplaySessionTasks& session) const override;

    void Dispose() override;

private:
    void OnSwitchingCompleted();

    SettingsModel& _settingsModel;
    InventoryModel& _inventoryModel;
    SceneSwitchingModel& _sceneSwitchingModel;
    GlobalProgressModel& _globalProgressModel;
    ScenesModel& _scenesModel;
    ScavengesModelData _data;
    std::unique_ptr<Scavenge> _activeScavenge;
    bool _hasEntrancesCache = false;
    std::vector<Engine::Ref<ScavengeEntrance>> _scavengeEntrances;
    std::unordered_set<ScavengeType> _typesWithoutSettingsLogged;
    Engine::Event<Scavenge*> _scavengeExited;
    Engine::Subscription _switchingCompleted;
    Engine::Subscription _sceneLoadingStarted;
};

}  // namespace Tundralis
