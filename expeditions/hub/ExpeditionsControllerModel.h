#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "composition/gameplay/IExpeditionAvailability.h"
#include "crafting/views/IExpeditionActivity.h"
#include "expeditions/goals/ExpeditionsControllerModelData.h"
#include "expeditions/hub/ExpeditionPauseReason.h"
#include "expeditions/hub/ExpeditionsControllerModelBase.h"
#include "hud/IExpeditionItemSources.h"
#include "hud/IExpeditionsController.h"
#include "hud/IExpeditionsHudSource.h"
#include "items/ItemId.h"
#include "platform/assets/AssetHandle.h"
#include "platform/async/Task.h"
#include "platform/core/Event.h"
#include "platform/core/Object.h"
#include "platform/core/OrderedMap.h"
#include "scavenges/NpcType.h"
#include "sdk/analytics/IExpeditionMilestones.h"
#include "spine/models/IOnBeforeApplicationPauseListener.h"
#include "spine/root/GameStateType.h"
#include "spine/root/IExpeditionsInitialData.h"
#include "spine/scenes/Scene.h"
#include "tasks/IExpeditionSegmentsProgress.h"
#include "tasks/IExpeditionStages.h"

namespace Brask::UICore {
class UIModel;
}
namespace Pellumo {
class IAdvertPlaybackEvents;
}
namespace Tundralis {
class IGameStatesSwitcher;
class InventoryModel;
class ScenesModel;
class SceneSwitchingModel;
class SettingsModel;
}  // namespace Tundralis
namespace Tundralis::Gameplay::Expeditions {
class IRunningExpedition;
}

namespace Tundralis::Gameplay {

class ExpeditionEntrance;
class ExpeditionsCargoModel;
class ExpeditionsCollection;
class ExpeditionSegmentInfoData;
class ExpeditionSettings;

// The expeditions as the hub sees them: which expedition and segment the story
// chose, their two preloaded assets, whether the segment is open (the hub's
// entrances follow), the offer to return to a run the game closed in, the
// start, the loaded run's hand-off to the cargo, the items collected during a
// run, the leave summary and the exit, and the cargo out of the inventory
// while the application pauses or an advert plays.
class ExpeditionsControllerModel final : public ExpeditionsControllerModelBase,
                                         public IOnBeforeApplicationPauseListener,
                                         public Expeditions::IExpeditionsController,
                                         public Expeditions::IExpeditionActivity,
                                         public Expeditions::IExpeditionAvailability,
                                         public Expeditions::IExpeditionMilestones,
                                         public Expeditions::IExpeditionSegmentsProgress,
                                         public Expeditions::IExpeditionStages,
                                         public Expeditions::IExpeditionsHudSource,
                                         public Expeditions::IExpeditionsInitialData,
                                         public Expeditions::IExpeditionItemSources {
public:
    using CollectedItems = Engine::OrderedMap<ItemId, int>;

    struct Collaborators {
        Brask::UICore::UIModel* ui = nullptr;
        SettingsModel* settings = nullptr;
        InventoryModel* inventory = nullptr;
        SceneSwitchingModel* switching = nullptr;
        ScenesModel* scenes = nullptr;
        IGameStatesSwitcher* states = nullptr;
        Pellumo::IAdvertPlaybackEvents* adverts = nullptr;
        // The cargo model (made after this one); null while there is none.
        std::function<ExpeditionsCargoModel*()> cargo;
        // The running expedition; by default the current game state's.
        std::function<Expeditions::IRunningExpedition*()> running;
    };

    static constexpr const char* CollectedSources[] = {"EnemyDrop",      "GatheringDrop", "PickUpFromGround",
                                                       "WorldChestDrop", "DogLootCache",  "ResourceExchanged"};
    static inline const char* const NoEntrancesMessage =
        "UpdateExpeditionEntrancesVisibility: no expedition entrances were found...";
    static inline const char* const InfoDataLoadedMessage = "[Expedition] InfoData loaded";
    static inline const char* const PreloadSkippedMessage = "[Expedition] Preload already running, skipping";
    static inline const char* const PreloadWaitingMessage = "[Expedition] Preload already running, waiting for it";

    explicit ExpeditionsControllerModel(Collaborators collaborators);
    ~ExpeditionsControllerModel() override;

    Engine::Event<bool> ExpeditionAvailabilityChanged;

    ModelDataBase& SaveableData() override { return _data; }
    ExpeditionsControllerModelData& Data() { return _data; }
    const ExpeditionsCollection* Collection() const { return _expeditionsCollection; }

    // Preloaded choice; null, -1 and -1 while not loaded.
    const ExpeditionSettings* PreloadedSettings() const { return _preloadedChoosenSettings; }
    const ExpeditionSegmentInfoData* InfoData() const { return _infoData; }
    int PreloadedChoosenSegmentIndex() const { return _preloadedChoosenSegmentIndex; }
    bool IsPreloadRunning() const { return _isPreloadRunning; }

    void SetChosenExpeditionId(const SerializableGuid& id);
    void SetChosenSegmentId(const SerializableGuid& id);
    // Makes that segment the chosen one and preloads its assets.
    Engine::Task<void> ReloadChoosenData(SerializableGuid expeditionId, SerializableGuid segmentId) override;
    // Preloads the current choice. Asked while a preload of the same choice
    // runs, it returns at once; while one of another choice runs, it waits
    // for that one and then loads the current choice.
    Engine::Task<void> PreloadChosenData();
    // ReloadChoosenData run by the controller itself (a later call replaces an unfinished one).
    void StartReloadChoosenData(const SerializableGuid& expeditionId, const SerializableGuid& segmentId);

    void RefreshExpeditionAvailability() override;
    void TryPromptReturnToExpedition();
    bool CheckWasChosenSegmentDone() const override;
    bool CheckWasChosenSegmentTried() const;
    // False, with no switch and no event, when the chosen expedition is not listed.
    bool StartExpeditionWithChosenId();
    Expeditions::IRunningExpedition* GetCurrentExpeditionModel() const;

    // The leave summary's title for the segment at `index` of `count`.
    static std::string ExitTitle(int index, int count, bool completed);
    void ExitExpedition() override;
    // Marks the segment done before the event.
    void OnExpeditionCompleted(const SerializableGuid& expeditionId, const SerializableGuid& segmentId) override;

    // The items gained in this run through the collecting sources, total above 0.
    CollectedItems GetCollectedItems() const;
    std::vector<NpcType> GetRescuedNpcsFromExpedition() const;
    int GetCurrentExpeditionIndex() const;
    bool IsExpeditionCompleted(const SerializableGuid& expeditionId) const;
    bool IsCurrentExpeditionCompleted() const;
    float GetExpeditionProgress(const SerializableGuid& expeditionId) const;

    void AdStarted();
    void AdEnded();
    bool IsCargoRemovedDueToPause() const { return _cargoRemovedDueToPause; }

    // IExpeditionsController
    void TryExitExpedition(std::function<void()> onAfterClose) override;
    SerializableGuid ChoosenExpeditionID() const override;
    SerializableGuid ChoosenSegmentID() const override;
    const Expeditions::IExpeditionSettings* PreloadedChoosenSettings() const override;
    std::int32_t ChoosenExpeditionSegmentsCount() const override { return _choosenExpeditionSegmentsCount; }
    ExpeditionsControllerModelData* ControllerData() override { return &_data; }
    void SetIsExpeditionActive(bool active) override;
    void OnExpeditionLoaded(const SerializableGuid& expeditionId, const SerializableGuid& segmentId) override;
    // IExpeditionActivity
    bool IsExpeditionActive() const override { return _isExpeditionActive; }
    // IExpeditionMilestones
    ExpeditionEvent& ExpeditionStartedEvent() override { return ExpeditionStarted; }
    ExpeditionEvent& ExpeditionLoadedEvent() override { return ExpeditionLoadedWithIds; }
    ExpeditionEvent& ExpeditionFailedEvent() override { return ExpeditionFailed; }
    ExpeditionEvent& ExpeditionCompletedEvent() override { return ExpeditionCompleted; }
    ExpeditionEvent& ExpeditionEndedEvent() override { return ExpeditionEnded; }
    std::vector<std::pair<ItemId, int>> CollectedItemsOfExpedition() const override;
    std::int32_t CurrentExpeditionDeaths() const override;
    // IExpeditionAvailability: refresh, return prompt, active flag cleared.
    void InitializeExpeditionAvailability() override;
    // IExpeditionSegmentsProgress
    bool IsExpeditionSegmentCompleted(const Brask::Guid& expeditionId, const Brask::Guid& segmentId) const override;
    // IExpeditionStages
    const Expeditions::IExpeditionRequirementsList* ChoosenSegmentRequirements() const override;
    void ShowExpeditionsNavigationWindow(IModelsHolder& models) override;
    // IExpeditionsHudSource
    Engine::Event<>& ExpeditionLoaded() override { return _expeditionLoaded; }
    const Tasks::TaskSettings* ExpeditionActivateTask() const override;
    Engine::Event<bool>& ExpeditionAvailabilityChangedEvent() override { return ExpeditionAvailabilityChanged; }
    // IExpeditionsInitialData: also true once a failed start-up preload was logged.
    bool IsInitialDataReady() const override { return _isInitialDataReady; }

    // IExpeditionItemSources
    ICameraFocusable* FindSegmentRewardEntrance(ItemId item) const override;
    void ShowVehicleNotice(Engine::Component& vehicle, const std::string& title, const std::string& description) override;
    void HideVehicleNotice(Engine::Component& vehicle) override;

    void OnBeforeApplicationPause(bool pause) override;
    void Dispose() override;

protected:
    void OnDataLoaded() override;

private:
    Engine::Task<void> InitialDataLoad();
    Engine::Task<void> SetupPreloadedSegmentData(SerializableGuid expeditionId, SerializableGuid segmentId);
    void ForgetPreload();
    void ClearChoosenData();
    static void ClearHandle(Engine::AssetHandle& handle);
    bool IsLoadedFor(const SerializableGuid& expeditionId, const SerializableGuid& segmentId) const;
    void UpdateExpeditionEntrancesVisibility(bool available);
    void OnInventoryItemChanged(ItemId item, int delta, const std::string& source);
    void SetPauseReason(ExpeditionPauseReason reason, bool active);
    void ApplyCargoPauseState();
    // A scene load drops the cached entrances of the scene left.
    void HandleSceneLoadStarted(Scene scene);
    ExpeditionsCargoModel* Cargo() const;

    Collaborators _c;
    const ExpeditionsCollection* _expeditionsCollection = nullptr;
    ExpeditionsControllerModelData _data;
    std::set<ExpeditionPauseReason> _pauseReasons;
    bool _cargoRemovedDueToPause = false;
    CollectedItems _collectedItems;
    std::optional<std::vector<Engine::Ref<ExpeditionEntrance>>> _expeditionEntrances;
    bool _isExpeditionActive = false;
    bool _isPreloadRunning = false;
    bool _isInitialDataReady = false;
    bool _disposed = false;
    std::pair<Scene, GameStateType> _previousStateSetup{Scene::None, GameStateType::None};

    const ExpeditionSegmentInfoData* _infoData = nullptr;
    int _preloadedChoosenSegmentIndex = -1;
    std::int32_t _choosenExpeditionSegmentsCount = -1;
    Engine::AssetHandle _settingsHandle;
    Engine::AssetHandle _infoDataHandle;
    // The ids the handles and InfoData were loaded for.
    SerializableGuid _settingsExpeditionId;
    SerializableGuid _loadedExpeditionId;
    SerializableGuid _loadedSegmentId;
    // The choice the running preload loads.
    SerializableGuid _preloadingExpeditionId;
    SerializableGuid _preloadingSegmentId;

    Engine::Task<void> _initialLoad;
    Engine::Task<void> _reload;
    Engine::Event<> _expeditionLoaded;
    Engine::Subscription _sceneLoadStarted;
    std::vector<Engine::Subscription> _advertSubscriptions;
    Engine::Subscription _itemChanged;
};

}  // namespace Tundralis::Gameplay
