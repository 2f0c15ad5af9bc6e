/*
 * Keeps the chosen expedition and segment, preloads their assets, and drives a run from its start
 * in the hub to the return there. A choice is stored in the saved data, and PreloadChosenData
 * follows it through the collection to the settings and then to the segment data. During a run the
 * inventory is watched for collected items, and adverts and application pauses take the reserved
 * cargo out and put it back. ExitExpedition closes the run in a fixed order, as progress, cargo,
 * listeners and the save depend on one another.
 */
#include "expeditions/hub/ExpeditionsControllerModel.h"

#include <algorithm>
#include <exception>
#include <utility>

#include "expeditions/IRunningExpedition.h"
#include "expeditions/goals/ExpeditionSegmentInfoData.h"
#include "expeditions/hub/ExpeditionEntrance.h"
#include "expeditions/hub/ExpeditionSettings.h"
#include "expeditions/hub/ExpeditionsCargoModel.h"
#include "expeditions/hub/ExpeditionsCollection.h"
#include "expeditions/ui/ExpeditionLeaveWindowViewModel.h"
#include "expeditions/ui/ExpeditionsNavigationWindow.h"
#include "hud/windows/LeaveWithResourcesInfoWindow.h"
#include "expeditions/ui/ReturnToExpeditionWindow.h"
#include "expeditions/ui/ReturnToExpeditionWindowViewModel.h"
#include "framework/BraskLogger.h"
#include "framework/EnumTraits.h"
#include "framework/TextFormat.h"
#include "hud/HolderModels.h"
#include "items/inventory/InventoryModel.h"
#include "platform/assets/AssetCatalogue.h"
#include "platform/async/NextFrame.h"
#include "platform/async/WaitUntil.h"
#include "sdk/IAdvertPlaybackEvents.h"
#include "spine/registry/SceneObjectsRegistry.h"
#include "spine/root/Game.h"
#include "spine/root/GameStateBase.h"
#include "spine/root/IGameStatesSwitcher.h"
#include "spine/scenes/ScenesModel.h"
#include "spine/settings/LocalSettingsCollection.h"
#include "spine/settings/SettingsModel.h"
#include "spine/switching/SceneSwitchingModel.h"
#include "ui_framework/controllers/ShowInHierarchyStrategy.h"
#include "ui_framework/facade/UIModel.h"

namespace Tundralis::Gameplay {

namespace {

using Brask::BraskLogger;
using Brask::TextFormat;

std::string IdText(const SerializableGuid& id) { return id.Value.value_or(""); }

}  // namespace

// Collaborators may be null; what depends on a missing one is left out here, and the methods check
// again before use.
ExpeditionsControllerModel::ExpeditionsControllerModel(Collaborators collaborators) : _c(std::move(collaborators)) {
    if (_c.settings != nullptr) _expeditionsCollection = _c.settings->Local().ExpeditionsCollection<ExpeditionsCollection>();
    if (_c.scenes != nullptr)
        _sceneLoadStarted = Engine::Subscription(_c.scenes->SceneLoadingStarted, [this](Scene scene) { HandleSceneLoadStarted(scene); });
    if (_c.adverts != nullptr) {
        // Both kinds of advert feed the same pause reason, so the cargo handling does not tell
        // them apart.
        _advertSubscriptions.emplace_back(_c.adverts->BeforeInterstitial(), [this] { AdStarted(); });
        _advertSubscriptions.emplace_back(_c.adverts->BeforeRewarded(), [this] { AdStarted(); });
        _advertSubscriptions.emplace_back(_c.adverts->AfterInterstitial(), [this] { AdEnded(); });
        _advertSubscriptions.emplace_back(_c.adverts->AfterRewarded(), [this] { AdEnded(); });
    }
    // A lookup given by the caller wins. The default one asks for the current state at each call,
    // because the state changes when a run starts or ends.
    if (!_c.running) {
        IGameStatesSwitcher* states = _c.states;
        _c.running = [states]() -> Expeditions::IRunningExpedition* {
            GameStateBase* state = states != nullptr ? states->GetState() : nullptr;
            return state != nullptr ? UI::FindHolderModel<Expeditions::IRunningExpedition>(*state) : nullptr;
        };
    }
}

ExpeditionsControllerModel::~ExpeditionsControllerModel() { Dispose(); }

// ---- choice and preload ----------------------------------------------------------------

SerializableGuid ExpeditionsControllerModel::ChoosenExpeditionID() const {
    // A missing or blank id is turned into the one Empty value, so callers can test with IsEmpty
    // and compare with ==.
    const SerializableGuid& id = _data.ChoosenExpeditionId();
    return id.Value && !id.Value->empty() ? id : SerializableGuid::Empty();
}

SerializableGuid ExpeditionsControllerModel::ChoosenSegmentID() const {
    const SerializableGuid& id = _data.ChoosenSegmentId();
    return id.Value && !id.Value->empty() ? id : SerializableGuid::Empty();
}

const Expeditions::IExpeditionSettings* ExpeditionsControllerModel::PreloadedChoosenSettings() const {
    return _preloadedChoosenSettings;
}

// Only the stored choice changes. The loaded data still belongs to the previous choice until
// PreloadChosenData has run.
void ExpeditionsControllerModel::SetChosenExpeditionId(const SerializableGuid& id) { _data.SetChoosenExpeditionId(id.ToGuid()); }

void ExpeditionsControllerModel::SetChosenSegmentId(const SerializableGuid& id) { _data.SetChoosenSegmentId(id.ToGuid()); }

void ExpeditionsControllerModel::OnDataLoaded() {
    BraskLogger::Log("[Expedition] on data loaded preloading segment and settings data");
    // The task is kept in a member because the loading goes on after this method returns.
    _initialLoad = InitialDataLoad();
    _initialLoad.Start();
}

Engine::Task<void> ExpeditionsControllerModel::InitialDataLoad() {
    _isInitialDataReady = false;
    try {
        co_await PreloadChosenData();
    } catch (const std::exception& error) {
        // Start-up never waits on a preload that failed.
        BraskLogger::LogError(std::string("[Expedition] Preload failed: ") + error.what());
    }
    // Set after a failure too, so the flag says that the attempt is over and not that InfoData is
    // there.
    _isInitialDataReady = true;
}

bool ExpeditionsControllerModel::IsLoadedFor(const SerializableGuid& expeditionId, const SerializableGuid& segmentId) const {
    // The ids alone are not enough: a load that gave no result leaves _infoData null and so counts
    // as not loaded.
    return _infoData != nullptr && _loadedExpeditionId == expeditionId && _loadedSegmentId == segmentId;
}

// Loads the data of the current choice unless it is loaded or being loaded already. The running
// flag keeps loads from overlapping, since they share the handles and the loaded ids.
Engine::Task<void> ExpeditionsControllerModel::PreloadChosenData() {
    if (_isPreloadRunning) {
        // The running preload loads this very choice: nothing to add to it.
        if (_preloadingExpeditionId == ChoosenExpeditionID() && _preloadingSegmentId == ChoosenSegmentID()) {
            BraskLogger::Log(PreloadSkippedMessage);
            co_return;
        }
        // It loads a choice made before: the current one is loaded after it,
        // else the request would be lost and InfoData left on the old segment.
        BraskLogger::Log(PreloadWaitingMessage);
        co_await Engine::WaitUntil([this] { return !_isPreloadRunning; });
    }
    // Read after the wait, so a choice that changed meanwhile is the one loaded. The ids are
    // copied because the stored choice can change again while the assets load.
    const SerializableGuid expedition = ChoosenExpeditionID();
    const SerializableGuid segment = ChoosenSegmentID();
    BraskLogger::Log("[Expedition] Preload choosen data");
    BraskLogger::Log(TextFormat::Format("[Expedition] ChoosenExpeditionID {0}", IdText(expedition)));
    BraskLogger::Log(TextFormat::Format("[Expedition] ChoosenSegmentID {0}", IdText(segment)));
    // Returns before anything is touched, so an empty choice does not unload earlier data.
    if (expedition.IsEmpty() || segment.IsEmpty()) {
        BraskLogger::Log("[Expedition] A chosen id is empty, nothing to preload");
        co_return;
    }
    if (IsLoadedFor(expedition, segment)) {
        BraskLogger::Log("[Expedition] InfoData is already loaded");
        co_return;
    }
    _isPreloadRunning = true;
    // Noted for the check at the top, which compares a new request with the load under way.
    _preloadingExpeditionId = expedition;
    _preloadingSegmentId = segment;
    try {
        co_await SetupPreloadedSegmentData(expedition, segment);
    } catch (...) {
        // The flag must fall on failure as well, or the next request for another choice would wait
        // forever. The error is passed on; at start-up InitialDataLoad logs it.
        _isPreloadRunning = false;
        ForgetPreload();
        throw;
    }
    _isPreloadRunning = false;
}

// Marks that no segment is loaded; -1 stands for an unknown index and count. The asset handles are
// left alone, so settings already loaded can serve another segment of the same expedition.
void ExpeditionsControllerModel::ForgetPreload() {
    _infoData = nullptr;
    _preloadedChoosenSegmentIndex = -1;
    _choosenExpeditionSegmentsCount = -1;
    _loadedExpeditionId = SerializableGuid();
    _loadedSegmentId = SerializableGuid();
}

// Loads in two steps, since the reference to the segment data is found only inside the settings
// asset. The ids are taken by value because the caller's objects might not outlive the waits.
Engine::Task<void> ExpeditionsControllerModel::SetupPreloadedSegmentData(SerializableGuid expeditionId,
                                                                         SerializableGuid segmentId) {
    const ExpeditionsCollection::SettingsReference* reference = nullptr;
    if (_expeditionsCollection == nullptr || !_expeditionsCollection->TryGetExpeditionRefById(expeditionId, reference)) {
        ForgetPreload();
        co_return;
    }
    // Settings loaded for another expedition are not reused.
    if (!_settingsHandle.IsValid() || !(_settingsExpeditionId == expeditionId)) {
        ClearHandle(_settingsHandle);
        _settingsHandle = co_await Game::LoadAssetAsyncTracked<ExpeditionSettings>(reference->reference);
        // Noted only once the load is through. If it throws, the handle is still empty and the
        // next attempt loads again.
        _settingsExpeditionId = expeditionId;
    }
    const auto* settings = _settingsHandle.ResultAs<ExpeditionSettings>();
    ExpeditionSegmentInfoDataReference infoReference;
    // Covers both settings that could not be had as this type and a segment id they do not know.
    if (settings == nullptr || !settings->TryGetExpeditionInfoDataRefById(segmentId, infoReference)) {
        ForgetPreload();
        co_return;
    }
    ClearHandle(_infoDataHandle);
    _infoDataHandle = co_await Game::LoadAssetAsyncTracked<ExpeditionSegmentInfoData>(infoReference);
    _infoData = _infoDataHandle.ResultAs<ExpeditionSegmentInfoData>();
    // The ids are set only now, after the load, so IsLoadedFor does not report the new segment too
    // early.
    _loadedExpeditionId = expeditionId;
    _loadedSegmentId = segmentId;
    BraskLogger::Log(InfoDataLoadedMessage);
    _preloadedChoosenSettings = settings;
    _preloadedChoosenSegmentIndex = settings->GetSegmentIndexById(segmentId);
    _choosenExpeditionSegmentsCount = static_cast<std::int32_t>(settings->ExpeditionSegmentsRefs().size());
}

Engine::Task<void> ExpeditionsControllerModel::ReloadChoosenData(SerializableGuid expeditionId, SerializableGuid segmentId) {
    // All three must hold: the choice may already be right while its data is not loaded yet.
    if (ChoosenExpeditionID() == expeditionId && ChoosenSegmentID() == segmentId && IsLoadedFor(expeditionId, segmentId)) {
        BraskLogger::Log(TextFormat::Format("Requested expedition data loaded, settings: {0}, segment: {1}",
                                            IdText(expeditionId), IdText(segmentId)));
        co_return;
    }
    // The choice is emptied first and set again a frame later, so code that runs in between sees
    // no chosen expedition.
    ClearChoosenData();
    co_await Engine::NextFrame();
    _data.SetChoosenExpeditionId(expeditionId.ToGuid());
    _data.SetChoosenSegmentId(segmentId.ToGuid());
    co_await PreloadChosenData();
}

void ExpeditionsControllerModel::StartReloadChoosenData(const SerializableGuid& expeditionId,
                                                       const SerializableGuid& segmentId) {
    // Held in a member for the same reason as the initial load: the work outlasts this call.
    _reload = ReloadChoosenData(expeditionId, segmentId);
    _reload.Start();
}

void ExpeditionsControllerModel::ClearChoosenData() {
    BraskLogger::Log("[Expedition] clearing data");
    _data.SetChoosenExpeditionId(Brask::Guid());
    _data.SetChoosenSegmentId(Brask::Guid());
    // Cleared before the handle is released, so InfoData does not lead to a released asset.
    _infoData = nullptr;
    _loadedExpeditionId = SerializableGuid();
    _loadedSegmentId = SerializableGuid();
    ClearHandle(_settingsHandle);
    ClearHandle(_infoDataHandle);
    // Without an id the next preload cannot mistake the settings for ones it may reuse.
    _settingsExpeditionId = SerializableGuid();
}

void ExpeditionsControllerModel::ClearHandle(Engine::AssetHandle& handle) {
    // Release is called on a valid handle only, and the handle is then replaced by an empty one,
    // so a second call releases nothing.
    if (handle.IsValid()) handle.Release();
    handle = Engine::AssetHandle();
}

// ---- availability and the hub ------------------------------------------------------------

bool ExpeditionsControllerModel::CheckWasChosenSegmentDone() const {
    const auto* record = _data.ExpeditionsProgress().Find(ChoosenExpeditionID());
    // An expedition without a progress record counts as not done, which leaves its entrances open.
    return record != nullptr && record->IsSegmentDone(ChoosenSegmentID());
}

bool ExpeditionsControllerModel::CheckWasChosenSegmentTried() const {
    const auto* record = _data.ExpeditionsProgress().Find(ChoosenExpeditionID());
    return record != nullptr && record->WasSegmentTried(ChoosenSegmentID());
}

const Expeditions::IExpeditionRequirementsList* ExpeditionsControllerModel::ChoosenSegmentRequirements() const {
    return _infoData;
}

void ExpeditionsControllerModel::ShowExpeditionsNavigationWindow(IModelsHolder& models) {
    ExpeditionsNavigationWindow::Open(models, nullptr);
}

void ExpeditionsControllerModel::RefreshExpeditionAvailability() {
    const bool available = !CheckWasChosenSegmentDone();
    // Listeners hear of the change first, then the entrances in the scene follow.
    ExpeditionAvailabilityChanged.Raise(available);
    UpdateExpeditionEntrancesVisibility(available);
}

void ExpeditionsControllerModel::UpdateExpeditionEntrancesVisibility(bool available) {
    // The entrances are searched once per scene. An unset optional means not searched yet, while
    // an empty list means searched and none found, so a scene without entrances is not searched
    // again.
    if (!_expeditionEntrances) {
        _expeditionEntrances.emplace();
        for (ExpeditionEntrance* entrance : SceneObjectsRegistry::GetAllGuidOwners<ExpeditionEntrance>())
            _expeditionEntrances->emplace_back(entrance);
    }
    if (_expeditionEntrances->empty()) {
        BraskLogger::LogWarning(NoEntrancesMessage);
        return;
    }
    // The list holds weak references: an entrance destroyed since the search gives null and is
    // passed over.
    for (const Engine::Ref<ExpeditionEntrance>& entrance : *_expeditionEntrances)
        if (ExpeditionEntrance* alive = entrance.Get()) alive->SetInteractable(available);
}

// The order matters: stranded cargo leaves the inventory before anything can start a new run, and
// the prompt reads the saved active flag before the last line clears it.
void ExpeditionsControllerModel::InitializeExpeditionAvailability() {
    if (ExpeditionsCargoModel* cargo = Cargo()) cargo->RemoveStrandedCargo();
    RefreshExpeditionAvailability();
    TryPromptReturnToExpedition();
    SetIsExpeditionActive(false);
}

void ExpeditionsControllerModel::TryPromptReturnToExpedition() {
    // The player is asked only if the segment was tried but not finished and the saved flag still
    // says a run was active, as after a run that was cut short.
    if (CheckWasChosenSegmentDone() || !CheckWasChosenSegmentTried() || !_data.IsExpeditionActive()) return;
    if (_c.ui == nullptr || _c.ui->HasWindow<ReturnToExpeditionWindow>()) return;
    Brask::UICore::UIModel* ui = _c.ui;
    _c.ui->ShowWindow<ReturnToExpeditionWindow>(Brask::UICore::ShowInHierarchyStrategy::ReleaseAllExceptRootCut,
                                                [this, ui](ReturnToExpeditionWindow* window) {
                                                    if (window != nullptr)
                                                        window->Init(std::make_shared<ReturnToExpeditionWindowViewModel>(*this, *ui));
                                                });
}

void ExpeditionsControllerModel::SetIsExpeditionActive(bool active) {
    // The member serves checks in this session, and the copy in the data reaches the save, where
    // the hub reads it at its next start.
    _isExpeditionActive = active;
    _data.SetIsExpeditionActive(active);
}

bool ExpeditionsControllerModel::StartExpeditionWithChosenId() {
    const Scene scene = _c.scenes != nullptr ? _c.scenes->CurrentScene() : Scene::None;
    GameStateBase* state = _c.states != nullptr ? _c.states->GetState() : nullptr;
    // Scene and state are noted before the switch, because ExitExpedition returns to them.
    _previousStateSetup = {scene, state != nullptr ? state->GetStateType() : GameStateType::None};
    // Until the run is marked active, pause events leave the cargo alone.
    SetIsExpeditionActive(false);
    const SerializableGuid expedition = ChoosenExpeditionID();
    const ExpeditionsCollection::SettingsReference* reference = nullptr;
    // An unknown expedition is refused before the scene is switched, so the player stays in the
    // hub.
    if (_expeditionsCollection == nullptr || !_expeditionsCollection->TryGetExpeditionRefById(expedition, reference))
        return false;
    if (_c.switching != nullptr) _c.switching->SwitchScene(Scene::ExpeditionTesting, GameStateType::Expedition, true);
    OnExpeditionStarted(expedition, ChoosenSegmentID());
    return true;
}

Expeditions::IRunningExpedition* ExpeditionsControllerModel::GetCurrentExpeditionModel() const {
    return _c.running ? _c.running() : nullptr;
}

ExpeditionsCargoModel* ExpeditionsControllerModel::Cargo() const { return _c.cargo ? _c.cargo() : nullptr; }

// ---- the run --------------------------------------------------------------------------------

void ExpeditionsControllerModel::OnExpeditionLoaded(const SerializableGuid& expeditionId, const SerializableGuid& segmentId) {
    // The cargo goes in before the subscription below, so adding it is not heard by the handler
    // that totals collected items.
    if (ExpeditionsCargoModel* cargo = Cargo()) cargo->ExpeditionStarted(expeditionId, segmentId);
    if (_c.inventory != nullptr)
        _itemChanged = Engine::Subscription(_c.inventory->ItemChanged, [this](ItemId item, int delta, const std::string& source) {
            OnInventoryItemChanged(item, delta, source);
        });
    ExpeditionsControllerModelBase::OnExpeditionLoaded(expeditionId, segmentId);
    // Raised last, when the cargo is in and both the use and the collected items are being
    // counted.
    _expeditionLoaded.Raise();
}

void ExpeditionsControllerModel::OnInventoryItemChanged(ItemId item, int delta, const std::string& source) {
    for (const char* tag : CollectedSources)
        if (source == tag) {
            // Losses under a listed source lower the total: 5 gained and 2 lost leave 3. Changes
            // from other sources, such as the cargo going in and out, must stay off that list.
            _collectedItems[item] += delta;
            return;
        }
}

ExpeditionsControllerModel::CollectedItems ExpeditionsControllerModel::GetCollectedItems() const {
    CollectedItems collected;
    for (const auto& [item, total] : _collectedItems)
        if (total > 0) collected.insert(item, total);
    return collected;
}

std::vector<std::pair<ItemId, int>> ExpeditionsControllerModel::CollectedItemsOfExpedition() const {
    std::vector<std::pair<ItemId, int>> collected;
    for (const auto& [item, total] : _collectedItems)
        if (total > 0) collected.emplace_back(item, total);
    return collected;
}

std::int32_t ExpeditionsControllerModel::CurrentExpeditionDeaths() const {
    if (!_isExpeditionActive) return 0;
    const Expeditions::IRunningExpedition* running = GetCurrentExpeditionModel();
    return running != nullptr ? running->CharacterDeaths() : 0;
}

// A finished segment at index 1 of 3 gives "STAGE COMPLETE 2/3", and at index 2 of 3 "EXPEDITION
// COMPLETED". An unfinished one gives "EXPEDITION" in either place.
std::string ExpeditionsControllerModel::ExitTitle(int index, int count, bool completed) {
    if (count == index + 1) return completed ? "EXPEDITION COMPLETED" : "EXPEDITION";
    return completed ? TextFormat::Format("STAGE COMPLETE {0}/{1}", index + 1, count) : "EXPEDITION";
}

// Only opens the window that asks or informs the player; the run itself ends in ExitExpedition. If
// a check fails, no window opens and onAfterClose is not called.
void ExpeditionsControllerModel::TryExitExpedition(std::function<void()> onAfterClose) {
    if (_c.ui == nullptr || _c.ui->HasWindow<LeaveWithResourcesInfoWindow>()) return;
    Expeditions::IRunningExpedition* running = GetCurrentExpeditionModel();
    if (running == nullptr) return;
    const auto* record = _data.ExpeditionsProgress().Find(ChoosenExpeditionID());
    if (record == nullptr) return;
    const SerializableGuid segment = ChoosenSegmentID();
    int index = -1;
    // The index is the position in the progress record, whose count of segments is used for the
    // title as well.
    for (size_t i = 0; i < record->SegmentsProgress.size(); ++i)
        if (record->SegmentsProgress[i] != nullptr && record->SegmentsProgress[i]->SegmentId == segment) {
            index = static_cast<int>(i);
            break;
        }
    const bool completed = running->IsActiveExpeditionSegmentCompleted();
    const NpcType npc = _preloadedChoosenSettings != nullptr ? _preloadedChoosenSettings->NpcType() : NpcType::None;
    ExpeditionLeaveWindowViewModel::Parameters parameters;
    // A rescue is shown only if the segment was finished; reaching the chunk with the NPC is not
    // enough.
    parameters.npcSaved = completed && running->IsCurrentChunkSavingNpc();
    parameters.npcAvatar = _preloadedChoosenSettings != nullptr ? _preloadedChoosenSettings->NpcSprite() : std::string();
    parameters.npcName = std::string(Brask::EnumName(npc));
    parameters.title = ExitTitle(index, record->CountOfSegments, completed);
    parameters.completed = completed;
    parameters.onAfterClose = std::move(onAfterClose);
    auto viewModel = std::make_shared<ExpeditionLeaveWindowViewModel>(*this, *_c.ui, _c.settings, std::move(parameters));
    _c.ui->ShowWindow<LeaveWithResourcesInfoWindow>(Brask::UICore::ShowInHierarchyStrategy::ReleaseAllExceptRootCut,
                                                    [viewModel](LeaveWithResourcesInfoWindow* window) {
                                                        if (window != nullptr) window->Init(viewModel);
                                                    });
}

void ExpeditionsControllerModel::ExitExpedition() {
    // Collecting ends first, so the changes made while leaving do not alter the totals.
    _itemChanged.Reset();
    const SerializableGuid expedition = ChoosenExpeditionID();
    const SerializableGuid segment = ChoosenSegmentID();
    // Fetched before the scene switch below, since the default lookup goes through the current
    // game state.
    Expeditions::IRunningExpedition* running = GetCurrentExpeditionModel();
    bool completed = false;
    if (running != nullptr) {
        // The run gets to finish its bookkeeping before the snapshot is taken. A null snapshot
        // leaves the stored progress as it was.
        running->OnBeforeExpeditionExit();
        if (ExpeditionsControllerModelData::ProgressPtr snapshot = running->GetSegmentProggres(segment))
            _data.SetProgress(expedition, std::move(snapshot));
        completed = running->IsActiveExpeditionSegmentCompleted();
    }
    // Comes after SetProgress, so the snapshot cannot overwrite the mark that the segment is done.
    if (completed) OnExpeditionCompleted(expedition, segment);
    // A pause may have taken the cargo out already; the cargo removes only what is in.
    if (ExpeditionsCargoModel* cargo = Cargo()) cargo->RemoveCargoFromInventory(expedition, segment);
    // Cleared so that the next run does not start as if its cargo were still out for a pause.
    _cargoRemovedDueToPause = false;
    // The run is disposed of only after the last question to it; nothing below uses it.
    if (running != nullptr) running->Dispose();
    OnExpeditionEnded(expedition, segment);
    SetIsExpeditionActive(false);
    // Emptied after OnExpeditionEnded, so those who react to the end can still read what was
    // collected.
    _collectedItems.clear();
    if (_c.switching != nullptr) _c.switching->SwitchScene(_previousStateSetup.first, _previousStateSetup.second, true);
    // Saved last, so the save holds the new progress, the emptied cargo mark and the cleared
    // active flag together.
    _data.Save();
}

// ---- pauses ---------------------------------------------------------------------------------

void ExpeditionsControllerModel::AdStarted() { SetPauseReason(ExpeditionPauseReason::Ad, true); }

void ExpeditionsControllerModel::AdEnded() { SetPauseReason(ExpeditionPauseReason::Ad, false); }

void ExpeditionsControllerModel::OnBeforeApplicationPause(bool pause) {
    SetPauseReason(ExpeditionPauseReason::Application, pause);
}

// Reasons are kept as a set because they can overlap. If an advert starts, the application pauses
// and the advert ends, the application reason remains and the cargo stays out until that ends too.
// Repeating a reason changes nothing and is ignored.
void ExpeditionsControllerModel::SetPauseReason(ExpeditionPauseReason reason, bool active) {
    const bool changed = active ? _pauseReasons.insert(reason).second : _pauseReasons.erase(reason) != 0;
    if (changed) ApplyCargoPauseState();
}

void ExpeditionsControllerModel::ApplyCargoPauseState() {
    ExpeditionsCargoModel* cargo = Cargo();
    // Outside a run the reasons are still recorded, but no cargo is moved.
    if (!_isExpeditionActive || cargo == nullptr) return;
    // The flag makes this happen once per pause: a second reason finds the cargo already out.
    if (!_pauseReasons.empty() && !_cargoRemovedDueToPause) {
        cargo->RemoveCargoFromInventory(ChoosenExpeditionID(), ChoosenSegmentID());
        _cargoRemovedDueToPause = true;
        BraskLogger::Log("[Cargo event] Cargo removed from inventory due to pause");
    } else if (_pauseReasons.empty() && _cargoRemovedDueToPause) {
        BraskLogger::Log("[Cargo event] Cargo added to inventory due to unpause");
        cargo->BringBackCargoToInventory(ChoosenExpeditionID(), ChoosenSegmentID());
        _cargoRemovedDueToPause = false;
    }
}

// ---- queries --------------------------------------------------------------------------------

std::vector<NpcType> ExpeditionsControllerModel::GetRescuedNpcsFromExpedition() const {
    std::vector<NpcType> rescued;
    for (const auto& expedition : _data.ExpeditionsProgress().ExpeditionsProgresses)
        for (const auto& segment : expedition.SegmentsProgress) {
            if (segment == nullptr || !segment->SegmentDone) continue;
            const auto npc = static_cast<NpcType>(segment->SavedNpcType);
            // Each NPC is listed once, in the order first met, even if several finished segments
            // name the same one.
            if (std::find(rescued.begin(), rescued.end(), npc) == rescued.end()) rescued.push_back(npc);
        }
    return rescued;
}

int ExpeditionsControllerModel::GetCurrentExpeditionIndex() const {
    return _expeditionsCollection != nullptr ? _expeditionsCollection->TryGetExpeditionIndex(ChoosenExpeditionID()) : 0;
}

bool ExpeditionsControllerModel::IsExpeditionSegmentCompleted(const Brask::Guid& expeditionId,
                                                              const Brask::Guid& segmentId) const {
    // Plain GUIDs are wrapped first, since the progress data is looked up by SerializableGuid.
    return _data.IsExpeditionSegmentCompleted(SerializableGuid::FromGuid(expeditionId), SerializableGuid::FromGuid(segmentId));
}

bool ExpeditionsControllerModel::IsExpeditionCompleted(const SerializableGuid& expeditionId) const {
    return _data.IsExpeditionCompleted(expeditionId);
}

bool ExpeditionsControllerModel::IsCurrentExpeditionCompleted() const { return IsExpeditionCompleted(ChoosenExpeditionID()); }

float ExpeditionsControllerModel::GetExpeditionProgress(const SerializableGuid& expeditionId) const {
    const auto* record = _data.ExpeditionsProgress().Find(expeditionId);
    // Also guards the division below against a count of zero.
    if (record == nullptr || record->CountOfSegments <= 0) return 0.0f;
    int done = 0;
    for (const auto& segment : record->SegmentsProgress)
        if (segment != nullptr && segment->SegmentDone) ++done;
    // The share of finished segments: 2 done out of 4 give 0.5. Segments without progress are not
    // counted as done but still weigh in the total.
    return static_cast<float>(done) / static_cast<float>(record->CountOfSegments);
}

const Tasks::TaskSettings* ExpeditionsControllerModel::ExpeditionActivateTask() const {
    return _expeditionsCollection != nullptr ? _expeditionsCollection->ExpeditionActivateTaskSettings() : nullptr;
}

void ExpeditionsControllerModel::OnExpeditionCompleted(const SerializableGuid& expeditionId,
                                                       const SerializableGuid& segmentId) {
    // Stored before the base class is told, so whatever it sets off already finds the segment
    // done.
    _data.OnExpeditionSegmentDone(expeditionId, segmentId);
    ExpeditionsControllerModelBase::OnExpeditionCompleted(expeditionId, segmentId);
}

// The cached entrances belong to the scene being left. Resetting the optional, and not just
// emptying the list, makes the next update search again.
void ExpeditionsControllerModel::HandleSceneLoadStarted(Scene) { _expeditionEntrances.reset(); }

void ExpeditionsControllerModel::Dispose() {
    // The destructor calls this too, so the work is done only the first time.
    if (_disposed) return;
    _disposed = true;
    ClearHandle(_settingsHandle);
    ClearHandle(_infoDataHandle);
    _sceneLoadStarted.Reset();
    _advertSubscriptions.clear();
    _itemChanged.Reset();
    // The stored tasks are dropped with the rest, as their coroutines work on this object's
    // members.
    _initialLoad = Engine::Task<void>();
    _reload = Engine::Task<void>();
    _isInitialDataReady = false;
}

}  // namespace Tundralis::Gameplay
