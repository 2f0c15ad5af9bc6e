/*
 * Carries one expedition segment from loading to disposal, mostly by reacting to events of the
 * loader, the driving model and the driving spline. LoadExpedition comes first;
 * OnExpeditionLoadedInitial then places the player and the dog according to whether the loader has
 * already reported an adventure chunk. Each chunk change stores the current chunk with its config
 * and arms two one-shot subscriptions, one for the next drive activation and one for the next
 * spline stop. Progress snapshots are built from that same chunk state, the goals and the spline
 * position, so without a current adventure chunk there is no snapshot to store.
 */
#include "expeditions/run/ExpeditionModel.h"

#include "composition/gameplay/ICompanionDogVisualModel.h"
#include "composition/gameplay/ICompanionScavengeCaches.h"
#include "expeditions/chunks/AdventureChunk.h"
#include "expeditions/chunks/AdventureChunkConfig.h"
#include "expeditions/chunks/ExpeditionChunk.h"
#include "expeditions/chunks/SavingNPCChunkConfig.h"
#include "expeditions/driving/DriveVehicle.h"
#include "expeditions/driving/DrivingModel.h"
#include "expeditions/driving/DrivingSpline.h"
#include "expeditions/goals/ChunkStateData.h"
#include "expeditions/goals/ExpeditionChunkGoalModel.h"
#include "expeditions/IDrivingCompanion.h"
#include "expeditions/run/ExpeditionLoaderModel.h"
#include "framework/BraskLogger.h"
#include "hud/gameplay/GameplayWindow.h"
#include "hud/gameplay/IGameplayWindowViewModel.h"
#include "hud/IDogScavengeButtonViewModel.h"
#include "hud/IExpeditionsController.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/physics/Collider.h"
#include "player/character/Character.h"
#include "player/character/CharacterInteractionModel.h"
#include "player/character/CharacterSpawnPoint.h"
#include "player/character/InputModel.h"
#include "player/character/SpawnPointsSettings.h"
#include "scavenges/npc/IExpeditionSettings.h"
#include "scavenges/npc/NpcInteraction.h"
#include "sdk/IGameplayWindowSource.h"
#include "spine/gameplay/ExpeditionSceneContext.h"
#include "spine/models/IModelsHolder.h"
#include "spine/scenes/ScenesModel.h"
#include "tasks/core/ModelsHolderExtensions.h"
#include "world/camera/GameplayCameraModel.h"
#include "world/camera/TriggerPoint.h"
#include "world/navigation/PathFindModel.h"

namespace Tundralis::Gameplay {

namespace {

// Whatever is not found stays null, which is why the model tests collaborators before using them.
// The spline, character and spawn point come from the active expedition scene context, so that
// scene has to be active when the model is built; otherwise these three stay null.
ExpeditionModel::Collaborators ResolveExpedition(IModelsHolder& models) {
    using Tasks::ModelsHolderExtensions;
    ExpeditionModel::Collaborators c;
    c.controller = ModelsHolderExtensions::Find<Expeditions::IExpeditionsController>(&models);
    c.loader = models.Get<ExpeditionLoaderModel>(true);
    c.goals = models.Get<ExpeditionChunkGoalModel>(true);
    c.driving = models.Get<DrivingModel>(true);
    c.camera = models.Get<GameplayCameraModel>(true);
    c.pathFind = models.Get<PathFindModel>(true);
    c.input = models.Get<InputModel>(true);
    c.scavengeCaches = ModelsHolderExtensions::Find<ICompanionScavengeCaches>(&models);
    c.dogLook = ModelsHolderExtensions::Find<ICompanionDogVisualModel>(&models);
    c.dogs = ModelsHolderExtensions::Find<IDrivingCompanionSource>(&models);
    c.interaction = models.Get<CharacterInteractionModel>(true);
    auto* windows = ModelsHolderExtensions::Find<UI::IGameplayWindowSource>(&models);
    // Window, view model and button are looked up at each call instead of being kept, so a HUD
    // that appears after this model was built is still found.
    c.forceDogButtonHint = [windows] {
        auto* window = windows != nullptr ? dynamic_cast<UI::GameplayWindow*>(windows->FindGameplayWindow()) : nullptr;
        UI::IGameplayWindowViewModel* hud = window != nullptr ? window->GameplayViewModel() : nullptr;
        UI::IDogScavengeButtonViewModel* button = hud != nullptr ? hud->DogScavengeButtonViewModel() : nullptr;
        if (button == nullptr) return false;
        button->ForceHint();
        return true;
    };
    if (auto* scenes = models.Get<ScenesModel>(true))
        if (auto* context = scenes->TryGetActiveSceneContext<ExpeditionSceneContext>(true)) {
            c.spline = dynamic_cast<DrivingSpline*>(context->DrivingSpline());
            if (Engine::Component* view = context->Character())
                c.character = view->GetGameObject()->GetComponentInChildren<Character>(true);
            if (auto* spawnPoints = dynamic_cast<SpawnPointsSettings*>(context->SpawnPointsSettings()))
                c.expeditionSpawnPoint = spawnPoints->ExpeditionSpawnPoint();
        }
    return c;
}

}  // namespace

ExpeditionModel::ExpeditionModel(IModelsHolder& models) : ExpeditionModel(ResolveExpedition(models)) {}

// The argument has been moved from by the time the weak reference is set, so it reads _c.spline.
// This relies on _c being declared before _splineAlive in the class, because members are
// initialized in declaration order.
ExpeditionModel::ExpeditionModel(Collaborators collaborators) : _c(std::move(collaborators)), _splineAlive(_c.spline) {
    _expeditionData = _c.controller != nullptr ? _c.controller->ControllerData() : nullptr;
    if (_c.loader != nullptr) {
        _subscriptions.emplace_back(_c.loader->OnAdventureChunkChanged,
                                    [this](AdventureChunk* chunk, const AdventureChunkConfig* config) {
                                        OnAdventureChunkChanged(chunk, config);
                                    });
        _subscriptions.emplace_back(_c.loader->OnAdventureChunkSavableLoaded, [this] {
            if (_c.scavengeCaches != nullptr) _c.scavengeCaches->RefreshLootCaches();
        });
        // Chunk and config are cleared together. Until the next chunk change GetSegmentProggres
        // returns null, so a save in between leaves the stored progress as it was.
        _subscriptions.emplace_back(_c.loader->OnAdventureChunkUnloaded, [this] {
            _currentAdventureChunk = nullptr;
            _currentAdventureChunkConfig = nullptr;
        });
    }
    if (_c.driving != nullptr) {
        _subscriptions.emplace_back(_c.driving->OnAfterDrivingActivated, [this] { OnDrivingStarted(); });
        _subscriptions.emplace_back(_c.driving->OnStopDriving, [this] { OnDrivingStopped(); });
    }
    // The count covers the whole life of the model; nothing here resets it.
    if (_c.character != nullptr) _subscriptions.emplace_back(_c.character->Died, [this] { ++_characterDeaths; });
    if (_c.interaction != nullptr) {
        // Interactables that are not NPC interaction points fail the cast and are ignored. The
        // handler uses nothing of this model, so it captures nothing.
        _subscriptions.emplace_back(_c.interaction->InteractionStarted, [](IInteractable& interactable) {
            auto* point = dynamic_cast<NpcInteraction*>(&interactable);
            if (point != nullptr && point->IsInteractable()) point->StartInteracting();
        });
        _subscriptions.emplace_back(_c.interaction->InteractionEnded, [](IInteractable& interactable) {
            auto* point = dynamic_cast<NpcInteraction*>(&interactable);
            if (point != nullptr && point->IsInteractable()) point->EndInteracting();
        });
    }
}

// Dispose returns at once when it has already run, so an explicit call before destruction does no
// harm. Called from a destructor, it resolves to this class's own version.
ExpeditionModel::~ExpeditionModel() { Dispose(); }

// Goes through the weak reference, so once the scene has destroyed the spline this yields null
// instead of touching a dead object. Callers must handle null.
DriveVehicle* ExpeditionModel::Vehicle() const {
    DrivingSpline* spline = _splineAlive.Get();
    return spline != nullptr ? spline->GetVehicle() : nullptr;
}

Engine::Task<void> ExpeditionModel::LoadExpedition() {
    if (_c.controller == nullptr || _c.loader == nullptr || _expeditionData == nullptr)
        throw ExpeditionLoadError("[Expedition] The run has no expeditions controller or loader");
    // The ids are kept before the wait, so later snapshots stay tied to the segment that was
    // loaded even if the controller's choice changes.
    loadedExpeditionId = _c.controller->ChoosenExpeditionID();
    loadedSegmentId = _c.controller->ChoosenSegmentID();
    co_await _c.loader->LoadExpedition(loadedExpeditionId, loadedSegmentId, _c.controller->PreloadedChoosenSettings());
    // Runs only after the loader has succeeded: an ExpeditionLoadError leaves the coroutine at the
    // await, and the expedition is neither marked active nor registered.
    _c.controller->SetIsExpeditionActive(true);
    // Non-null only when the loader has already reported an adventure chunk while loading. A run
    // that begins on the starting chunk has none, so it gets a fresh record holding just the
    // segment id.
    ExpeditionsControllerModelData::ProgressPtr initial = GetSegmentProggres(loadedSegmentId);
    if (initial == nullptr) {
        initial = std::make_shared<ExpeditionsControllerModelData::ExpeditionProgress>();
        initial->SegmentId = loadedSegmentId;
    }
    _expeditionData->OnExpeditionLoaded(loadedExpeditionId, loadedSegmentId, _c.controller->ChoosenExpeditionSegmentsCount(),
                                        initial);
    _c.controller->OnExpeditionLoaded(loadedExpeditionId, loadedSegmentId);
    // Hooked up last, so no snapshot is pushed into the data before OnExpeditionLoaded has given
    // it this run's initial record.
    _beforeProvideUpdates = Engine::Subscription(_expeditionData->OnBeforeProvideUpdates, [this] { UpdateExpeditionData(); });
}

void ExpeditionModel::UpdateExpeditionData() {
    if (_expeditionData == nullptr) return;
    // A null snapshot is skipped, so being between adventure chunks never replaces earlier
    // progress with nothing.
    if (auto snapshot = GetSegmentProggres(loadedSegmentId)) _expeditionData->SetProgress(loadedExpeditionId, snapshot);
}

void ExpeditionModel::OnExpeditionLoadedInitial() {
    if (_currentAdventureChunk) OnLoadedOnAdventureChunk();
    else OnLoadedOnStartingChunk();
    _expeditionLoaded = true;
}

// The respawn point and the navigation cut are set directly here, because the subscription armed
// by the chunk change waits for the vehicle's next stop.
void ExpeditionModel::OnLoadedOnAdventureChunk() {
    TeleportCharacterAtSpawnPosition();
    SetupCompanion(true);
    UpdatePlayerSpawnPoint();
    if (DriveVehicle* vehicle = Vehicle()) vehicle->EnableCargoHeater();
    UpdateNavmeshWithSnowbikeCollision();
}

void ExpeditionModel::OnLoadedOnStartingChunk() {
    auto* starting =
        _c.loader != nullptr ? dynamic_cast<ExpeditionStartingChunk*>(_c.loader->CurrentPart().PartChunk()) : nullptr;
    if (starting == nullptr) {
        Brask::BraskLogger::LogError(NoStartingChunkMessage);
        return;
    }
    // The vehicle has to move before the player and the dog are placed, as both positions are read
    // from it.
    if (DriveVehicle* vehicle = Vehicle())
        if (Engine::Transform* start = starting->StartPoint()) vehicle->GetTransform()->SetPosition(start->GetPosition());
    TeleportCharacterAtSpawnPosition();
    SetupCompanion(false);
    if (_c.driving != nullptr) {
        // The predicate captures the input pointer, not this. Without an input model it stays
        // false.
        InputModel* input = _c.input;
        _c.driving->ContinueDrivingAawaitable([input] { return input != nullptr && input->JoystickEngaged(); });
    }
}

// Does nothing unless both vehicle and character exist. The camera is set to follow after the
// move, so it starts from the new position.
void ExpeditionModel::TeleportCharacterAtSpawnPosition() {
    DriveVehicle* vehicle = Vehicle();
    if (vehicle == nullptr || _c.character == nullptr) return;
    _c.character->Teleport(vehicle->GetExitPosition());
    if (_c.camera != nullptr) _c.camera->SetupFollowDriver(*_c.character->GetTransform());
}

void ExpeditionModel::SetupCompanion(bool usePathfindingTeleport) {
    if (_c.dogs == nullptr || _c.dogs->GetDrivingCompanion() == nullptr) return;
    _companionSetup = SetupCompanionAfterFrame(usePathfindingTeleport);
    _companionSetup.Start();
}

// The AI stays blocked across the frame so that path finding does not move the dog before it is
// placed. SetupCompanion checks that the dog source exists before starting this.
Engine::Task<void> ExpeditionModel::SetupCompanionAfterFrame(bool usePathfindingTeleport) {
    if (IDrivingCompanion* dog = _c.dogs->GetDrivingCompanion()) dog->SetPathfindingAiBlocked(true);
    co_await Engine::NextFrame();
    TeleportCompanionAtSpawnPosition(usePathfindingTeleport);
    // The dog may have gone during the frame: it is looked up again.
    if (IDrivingCompanion* dog = _c.dogs->GetDrivingCompanion()) dog->SetPathfindingAiBlocked(false);
}

void ExpeditionModel::TeleportCompanionAtSpawnPosition(bool usePathfindingTeleport) {
    IDrivingCompanion* dog = _c.dogs != nullptr ? _c.dogs->GetDrivingCompanion() : nullptr;
    DriveVehicle* vehicle = Vehicle();
    Engine::Transform* jumpPoint = vehicle != nullptr ? vehicle->DogJumpPoint() : nullptr;
    if (dog == nullptr || jumpPoint == nullptr) return;
    dog->PlaceAt(jumpPoint->GetPosition(), usePathfindingTeleport);
}

void ExpeditionModel::OnDrivingStarted() {
    if (_c.dogLook != nullptr) _c.dogLook->DisableDogOffscreenTargetIndicator(true);
    // Every drive activation saves at once, snapshot included.
    if (_expeditionData != nullptr) _expeditionData->Save();
}

void ExpeditionModel::OnAdventureChunkChanged(AdventureChunk* chunk, const AdventureChunkConfig* config) {
    _currentAdventureChunk = chunk;
    _currentAdventureChunkConfig = config;
    // Ends the span that TriggerSwitchOnDrivingActivated opened; from here a snapshot taken while
    // driving points to the next stop instead of the previous one.
    _beforeAdventureChunkChanged = false;
    Brask::BraskLogger::Log(ChunkChangedMessage);
    if (_c.goals != nullptr) {
        // Set before OnChunkLoaded, so the goals already know whether this is the last chunk when
        // they handle the load.
        _c.goals->SetIsLastChunk(_c.loader != nullptr && _c.loader->IsCurrentChunkLast());
        _c.goals->OnChunkLoaded();
    }
    // The vehicle parks in the new chunk at its next stop: the respawn point and
    // the navigation cut follow it there once, not at every later stop.
    if (DrivingSpline* spline = _splineAlive.Get())
        _firstStopInChunk = Engine::Subscription(spline->OnStop, [this] {
            _firstStopInChunk.Reset();
            UpdatePlayerSpawnPoint();
            UpdateNavmeshWithSnowbikeCollision();
        });
    // The assignment drops a subscription left over from the previous chunk, and the handler
    // resets it when it fires, so each chunk change leads to at most one switch.
    if (_c.driving != nullptr)
        _switchOnActivation = Engine::Subscription(_c.driving->OnDrivingActivated, [this] { TriggerSwitchOnDrivingActivated(); });
    if (_c.scavengeCaches != nullptr) _c.scavengeCaches->RefreshLootCaches();
}

void ExpeditionModel::OnDrivingStopped() {
    if (_c.scavengeCaches == nullptr) return;
    // A stop may bring caches in reach: the dog button is checked again.
    _c.scavengeCaches->ValidateScavengePossibility();
    if (_wasScavengeHintShown || _c.scavengeCaches->WasCompanionScavengeButtonHinted()) return;
    // The flag is set only when the hint was really forced. If the HUD button is not there yet,
    // the next stop tries again.
    if (_c.forceDogButtonHint && _c.forceDogButtonHint()) _wasScavengeHintShown = true;
}

void ExpeditionModel::TriggerSwitchOnDrivingActivated() {
    _beforeAdventureChunkChanged = true;
    // Reset before the trigger is called: a chunk change raised from within it arms a new
    // subscription, and resetting afterwards would throw that one away.
    _switchOnActivation.Reset();
    AdventureChunk* chunk = _currentAdventureChunk.Get();
    if (chunk == nullptr) return;
    // The trigger point is optional; the chunk's own event is raised either way.
    if (TriggerPoint* trigger = chunk->ChunkSwitchTriggerPoint()) trigger->CallTrigger();
    chunk->OnChunkSwitchTriggered.Raise();
}

void ExpeditionModel::UpdatePlayerSpawnPoint() {
    DriveVehicle* vehicle = Vehicle();
    if (vehicle != nullptr && _c.expeditionSpawnPoint != nullptr)
        _c.expeditionSpawnPoint->GetTransform()->SetPosition(vehicle->GetExitPosition());
}

// An update batch that was begun must also be ended, so the closing step runs on both the normal
// and the throwing path. Without a vehicle or path finding no batch is begun.
void ExpeditionModel::UpdateNavmeshWithSnowbikeCollision() {
    DriveVehicle* vehicle = Vehicle();
    if (vehicle == nullptr || _c.pathFind == nullptr) return;
    PathFindModel* pathFind = _c.pathFind;
    // Closed in every case; a batch still closing from an earlier stop keeps going.
    auto close = [this, pathFind] {
        // Finished tasks are removed first, so the list does not grow with every stop.
        std::erase_if(_navmeshBatches, [](const Engine::Task<void>& task) { return task.IsCompleted(); });
        _navmeshBatches.push_back(pathFind->EndNavmeshUpdateBatchAsync());
        _navmeshBatches.back().Start();
    };
    pathFind->BeginNavmeshUpdateBatch();
    try {
        for (const auto* list : {&vehicle->SnowbikeBounds(), &vehicle->PlowColliders()})
            for (const auto& collider : *list)
                if (collider) pathFind->UpdateNavmeshGraphs(collider->GetBounds(), vehicle->GetGameObject());
    } catch (...) {
        close();
        throw;
    }
    close();
}

bool ExpeditionModel::IsActiveExpeditionSegmentCompleted() const {
    return _c.loader != nullptr && _c.goals != nullptr && _c.loader->IsCurrentChunkLast() &&
           _c.goals->CurrentChunkGoalsCompleted();
}

bool ExpeditionModel::IsCurrentChunkSavingNpc() const {
    return dynamic_cast<const SavingNPCChunkConfig*>(_currentAdventureChunkConfig) != nullptr;
}

// On false both output pointers are left untouched. On true they point at the exchange config's
// own lists, not at copies, so they must not outlive it.
bool ExpeditionModel::TryGetNpcExchange(const std::vector<ItemDropConfig>*& playerDrops,
                                        const std::vector<ItemDropConfig>*& npcDrops) const {
    const auto* saving = dynamic_cast<const SavingNPCChunkConfig*>(_currentAdventureChunkConfig);
    if (saving == nullptr) return false;
    playerDrops = &saving->ExchangeConfig().PlayerDropConfig;
    npcDrops = &saving->ExchangeConfig().NpcDropConfig;
    return true;
}

bool ExpeditionModel::TryGetOverriddenSettings(UpgradableObjectId id, const StateChangeableObjectSettings*& settings) const {
    // Cleared first, so a caller without a current chunk config gets null and not a leftover
    // pointer.
    settings = nullptr;
    return _currentAdventureChunkConfig != nullptr && _currentAdventureChunkConfig->IsOverridden(id, settings);
}

bool ExpeditionModel::TryGetLootBoxDropOverride(const SerializableGuid& spawnPointId,
                                                std::vector<ItemTypeAmountPair>& drop) const {
    return _currentAdventureChunkConfig != nullptr && _currentAdventureChunkConfig->IsLootBoxDropOverridden(spawnPointId, drop);
}

ExpeditionsControllerModelData::ProgressPtr ExpeditionModel::GetSegmentProggres(const SerializableGuid& segmentId) {
    AdventureChunk* chunk = _currentAdventureChunk.Get();
    if (_currentAdventureChunkConfig == nullptr || chunk == nullptr) return nullptr;
    auto record = std::make_shared<ExpeditionsControllerModelData::ExpeditionProgress>();
    record->SegmentId = segmentId;
    record->SegmentDone = IsActiveExpeditionSegmentCompleted();
    record->SegmentTried = true;
    record->CurrentChunkID = _currentAdventureChunkConfig->ChunkID();
    if (_c.goals != nullptr) record->CurrentChunkGoalModelData = _c.goals->GetGoalsProgressData();
    if (_c.spline != nullptr) {
        // Records a stop, not a point between stops, while driving. With CurrentStopIndex at 2, a
        // parked vehicle stores 2 and its present progress. Driving with the switch triggered but
        // the new chunk not yet reported stores 2 and the previous stop's progress; once the chunk
        // has changed it stores 3 and the next stop's progress.
        if (!_c.spline->IsDriving()) {
            record->CurrentStopIndex = _c.spline->CurrentStopIndex();
            record->DrvingProgress = _c.spline->Progress();
        } else if (_beforeAdventureChunkChanged) {
            record->CurrentStopIndex = _c.spline->CurrentStopIndex();
            record->DrvingProgress = _c.spline->GetPreviousStopProgress();
        } else {
            record->CurrentStopIndex = _c.spline->CurrentStopIndex() + 1;
            record->DrvingProgress = _c.spline->NextStopProgress();
        }
    }
    if (IChunkSavable* savable = chunk->ChunkSavable()) record->ChunkStateData = savable->GetData();
    const Expeditions::IExpeditionSettings* settings =
        _c.controller != nullptr ? _c.controller->PreloadedChoosenSettings() : nullptr;
    // The NPC type is recorded only for a completed segment whose current chunk is a saving one;
    // otherwise the field keeps its default.
    if (IsCurrentChunkSavingNpc() && record->SegmentDone && settings != nullptr)
        record->SavedNpcType = static_cast<std::int32_t>(settings->NpcType());
    return record;
}

void ExpeditionModel::OnBeforeExpeditionExit() {
    if (_c.goals != nullptr) _c.goals->TryCompleteExpeditionExitGoal();
    _expeditionLoaded = false;
}

void ExpeditionModel::Dispose() {
    if (_disposed) return;
    _disposed = true;
    // Comes first, while the spline can still be reached; if the scene is already gone, Vehicle
    // gives null and this is skipped.
    if (DriveVehicle* vehicle = Vehicle()) vehicle->DisposeVehicle();
    // Handlers are dropped before the loader and goals are disposed, so events raised during their
    // teardown no longer reach this model.
    _subscriptions.clear();
    _firstStopInChunk.Reset();
    _switchOnActivation.Reset();
    _beforeProvideUpdates.Reset();
    if (_c.loader != nullptr) _c.loader->Dispose();
    if (_c.goals != nullptr) _c.goals->Dispose();
    _navmeshBatches.clear();
    // A placement still waiting for its frame would leave the dog blocked.
    if (_companionSetup.IsValid() && !_companionSetup.IsCompleted() && _c.dogs != nullptr)
        if (IDrivingCompanion* dog = _c.dogs->GetDrivingCompanion()) dog->SetPathfindingAiBlocked(false);
    // Frees a placement that is still waiting, so it cannot resume later and read the dog source
    // that is cleared below.
    _companionSetup = {};
    _expeditionData = nullptr;
    _c = {};
}

}  // namespace Tundralis::Gameplay
