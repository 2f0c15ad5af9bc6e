/*
 * Loads the chunks of an expedition segment and moves a window of four parts (previous, current,
 * next, after next) along them as the player advances. LoadExpedition fetches the content, then
 * either restores saved progress or starts from the initial setup; both fill the slots ahead and
 * call SwitchPart to shift them into place. Later shifts come from a chunk's trigger point or the
 * driving spline, through SwitchTriggered. All chunk templates still ahead are loaded beforehand
 * and their handles kept until Dispose, so a shift can instantiate a chunk without waiting for
 * assets.
 */
#include "expeditions/run/ExpeditionLoaderModel.h"

#include <chrono>
#include <cmath>
#include <exception>

#include "combat/ISimpleMultipleTypePool.h"
#include "expeditions/chunks/AdventureChunk.h"
#include "expeditions/chunks/AdventureChunkConfig.h"
#include "expeditions/chunks/ExpeditionChunk.h"
#include "expeditions/driving/DriveVehicle.h"
#include "expeditions/driving/DrivingSpline.h"
#include "expeditions/goals/ChunkStateData.h"
#include "expeditions/goals/ExpeditionChunkConfig.h"
#include "expeditions/goals/ExpeditionSegmentContentData.h"
#include "expeditions/hub/ExpeditionSegmentContentDataReference.h"
#include "framework/BraskLogger.h"
#include "framework/TextFormat.h"
#include "hud/gameplay/GameplayWindow.h"
#include "hud/gameplay/IGameplayWindowViewModel.h"
#include "hud/IExpeditionsController.h"
#include "hud/UIModelPersistentAdapter.h"
#include "platform/assets/AssetCatalogue.h"
#include "platform/assets/TemplateAsset.h"
#include "platform/async/NextFrame.h"
#include "platform/async/WaitUntil.h"
#include "platform/core/GameObject.h"
#include "platform/core/Runtime.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "scavenges/npc/IExpeditionSettings.h"
#include "spine/gameplay/ExpeditionSceneContext.h"
#include "spine/models/IModelsHolder.h"
#include "spine/scenes/ScenesModel.h"
#include "tasks/core/ModelsHolderExtensions.h"
#include "ui_framework/facade/UIModel.h"
#include "world/camera/TriggerPoint.h"
#include "world/navigation/PathFindModel.h"

namespace Tundralis::Gameplay {

namespace {

using Clock = std::chrono::steady_clock;

// Measured on the steady clock, so a change of the system time cannot distort it. Fractions are
// cut off: 1.9 ms gives 1.
long long MillisecondsSince(Clock::time_point start) {
    return std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - start).count();
}

// Accepts null and gives an empty text for it, so log messages can be built without a check.
std::string KeyOf(const ExpeditionChunkConfig* config) {
    return config != nullptr ? config->TemplateRef().RuntimeKey() : std::string();
}

// Gathers collaborators that may each be absent. Without an active expedition scene or a
// DrivingSpline in it there is no spline to use, and the load fails later in
// CreateExpeditionDrivingSpline, not here.
ExpeditionLoaderModel::Collaborators ResolveLoader(IModelsHolder& models) {
    ExpeditionLoaderModel::Collaborators c;
    if (auto* scenes = models.Get<ScenesModel>(true))
        if (auto* context = scenes->TryGetActiveSceneContext<ExpeditionSceneContext>(true))
            c.spline = dynamic_cast<DrivingSpline*>(context->DrivingSpline());
    c.pathFind = models.Get<PathFindModel>(true);
    c.controller = Tasks::ModelsHolderExtensions::Find<Expeditions::IExpeditionsController>(&models);
    auto* adapter = models.Get<UI::UIModelPersistentAdapter>(true);
    // The window is looked up at each call because it can open or close after the loader is built.
    // False means there was no window to show the text in, which makes ShowLoadingText end at
    // once.
    c.chunkLoadingText = [adapter](bool shown) {
        Brask::UICore::UIModel* ui = adapter != nullptr ? adapter->GetUIModel() : nullptr;
        auto* window = ui != nullptr ? ui->GetWindow<UI::GameplayWindow>() : nullptr;
        UI::IGameplayWindowViewModel* hud = window != nullptr ? window->GameplayViewModel() : nullptr;
        if (hud == nullptr) return false;
        hud->ToggleChunkLoadingText(shown);
        return true;
    };
    return c;
}

}  // namespace

// ---- parts ----

bool ExpeditionLoaderModel::ExpeditionPart::LoadPart(const ExpeditionChunkConfig& chunkConfig,
                                                     const Engine::AssetHandle& chunkHandle) {
    // Set before anything can fail, so a part whose load failed still knows its config while it
    // has no chunk.
    _chunkConfig = &chunkConfig;
    const auto* asset = chunkHandle.ResultAs<Engine::TemplateAsset>();
    Engine::GameObject* object = asset != nullptr ? Engine::Instantiate(asset->GetTemplate()) : nullptr;
    ExpeditionChunk* chunk = object != nullptr ? object->GetComponent<ExpeditionChunk>() : nullptr;
    // Covers three cases at once: the asset is not a template, nothing was instantiated, or the
    // object lacks an ExpeditionChunk. In the last case the fresh object is destroyed so that no
    // stray instance stays in the scene.
    if (chunk == nullptr) {
        Brask::BraskLogger::LogError(Brask::TextFormat::Format(NoChunkComponentMessage, KeyOf(&chunkConfig)));
        if (object != nullptr) Engine::Destroy(object);
        return false;
    }
    // The chunk is put in its place before PreInit, which can therefore rely on the final
    // position.
    object->GetTransform().SetPosition(chunkConfig.PlacementPosition());
    _partChunk = chunk;
    if (_models != nullptr) chunk->PreInit(*_models);
    return true;
}

// Kept apart from LoadPart because a part is placed while it is still ahead and initialised only
// when SwitchPart makes it current. An empty part is left alone.
void ExpeditionLoaderModel::ExpeditionPart::InitPart() {
    if (ExpeditionChunk* chunk = _partChunk.Get(); chunk != nullptr && _models != nullptr) chunk->Init(*_models, _chunkConfig);
}

// Works on an empty part too, and a second call does nothing because both pointers are cleared at
// the end. The game object is destroyed last, since clearing the trigger and DeInit still use the
// chunk.
void ExpeditionLoaderModel::ExpeditionPart::UnloadPart() {
    if (_chunkConfig != nullptr)
        Brask::BraskLogger::Log(Brask::TextFormat::Format(UnloadingChunkMessage, KeyOf(_chunkConfig)));
    if (ExpeditionChunk* chunk = _partChunk.Get()) {
        if (TriggerPoint* trigger = chunk->ChunkSwitchTriggerPoint()) trigger->ClearEvent();
        if (_models != nullptr) chunk->DeInit(*_models);
        Engine::Destroy(chunk->GetGameObject());
    }
    _partChunk = nullptr;
    _chunkConfig = nullptr;
}

// Unloading comes first because DeInit needs the models holder; once that is null the part can no
// longer initialise a chunk.
void ExpeditionLoaderModel::ExpeditionPart::Dispose() {
    UnloadPart();
    _models = nullptr;
}

// ---- loader ----

ExpeditionLoaderModel::ExpeditionLoaderModel(IModelsHolder& models) : ExpeditionLoaderModel(models, ResolveLoader(models)) {}

ExpeditionLoaderModel::ExpeditionLoaderModel(IModelsHolder& models, Collaborators collaborators)
    : _modelsHolder(&models),
      _c(std::move(collaborators)),
      _prevPart(std::make_shared<ExpeditionPart>(&models)),
      _currentPart(std::make_shared<ExpeditionPart>(&models)),
      _nextPart(std::make_shared<ExpeditionPart>(&models)),
      _afterNextPart(std::make_shared<ExpeditionPart>(&models)) {}

ExpeditionLoaderModel::~ExpeditionLoaderModel() { Dispose(); }

// Gives 0 while no content is loaded, so LoadSlot then finds no index in range and
// TryProgressChunkIndex does not advance.
std::int32_t ExpeditionLoaderModel::ChunkCount() const {
    return _contentData != nullptr ? static_cast<std::int32_t>(_contentData->Chunks().size()) : 0;
}

bool ExpeditionLoaderModel::IsCurrentChunkLast() const { return currentConfigIdx + 1 >= ChunkCount(); }

// The ids are taken by value because they are used after several waits, when the caller's own may
// be gone. The settings are only pointed to and must stay alive until the content reference has
// been read from them. Failure to get the content ends in ExpeditionLoadError.
Engine::Task<void> ExpeditionLoaderModel::LoadExpedition(SerializableGuid expeditionId, SerializableGuid segmentId,
                                                         const Expeditions::IExpeditionSettings* preloadedSettings) {
    if (PathFindModel* pathFind = _c.pathFind)
        co_await Engine::WaitUntil([pathFind] { return !pathFind->InitialUpdateInProgress(); });
    Engine::AssetCatalogue* catalogue = Engine::AssetCatalogue::TryCurrent();
    if (catalogue != nullptr) co_await catalogue->InitializeAsync();
    if (ISimpleMultipleTypePool* pool = ISimpleMultipleTypePool::Current()) co_await pool->PrewarmAsync(1);
    else Brask::BraskLogger::LogError(MissingPoolMessage);

    ExpeditionSegmentContentDataReference reference;
    if (preloadedSettings != nullptr && catalogue != nullptr &&
        preloadedSettings->TryGetExpeditionContentDataRefById(segmentId, reference)) {
        // An exception is only logged here; the null check on _contentData further down ends the
        // load, so the caller sees ExpeditionLoadError and not the asset error. The handle is a
        // member because _contentData points at the asset it holds.
        try {
            _preloadedContentDataHandle =
                co_await reference.LoadAssetAsync(*catalogue);
        } catch (const std::exception& error) {
            Brask::BraskLogger::LogError(error.what());
        }
        _contentData = _preloadedContentDataHandle.ResultAs<ExpeditionSegmentContentData>();
    }
    const std::string expeditionText = expeditionId.Value.value_or(std::string());
    if (_contentData == nullptr) {
        const std::string message = Brask::TextFormat::Format(CannotLoadMessage, expeditionText);
        Brask::BraskLogger::LogError(message);
        throw ExpeditionLoadError(message);
    }
    // Two adventure chunks at the end of the list only cause a warning and loading goes on. With
    // three chunks where indexes 1 and 2 are adventure chunks, the key of index 2 is logged.
    const auto& chunks = _contentData->Chunks();
    if (chunks.size() >= 2 && dynamic_cast<const AdventureChunkConfig*>(chunks.back()) != nullptr &&
        dynamic_cast<const AdventureChunkConfig*>(chunks[chunks.size() - 2]) != nullptr)
        Brask::BraskLogger::LogWarning(Brask::TextFormat::Format(UnreachableChunkMessage, segmentId.Value.value_or(""),
                                                                 KeyOf(chunks.back())));
    co_await SetupExpedition(expeditionId, segmentId, _contentData);
    Brask::BraskLogger::Log(Brask::TextFormat::Format(StartedMessage, expeditionText));
}

// The vehicle is locked before either route runs. The initial setup is used only when restoring
// reports false; an exception from restoring skips it and goes to the caller.
Engine::Task<void> ExpeditionLoaderModel::SetupExpedition(SerializableGuid expeditionId, SerializableGuid segmentId,
                                                          const ExpeditionSegmentContentData* contentData) {
    if (_c.spline != nullptr)
        if (DriveVehicle* vehicle = _c.spline->GetVehicle()) vehicle->CanInteractWithVehicle = false;
    const bool restored = co_await TryRestoreProgress(expeditionId, segmentId, contentData);
    if (!restored) co_await LoadInitialExpeditionSetup(contentData);
}

Engine::Task<void> ExpeditionLoaderModel::LoadInitialExpeditionSetup(const ExpeditionSegmentContentData* contentData) {
    if (!CreateExpeditionDrivingSpline(*contentData))
        throw ExpeditionLoadError(DrivingSpline::NotEnoughPointsMessage);
    // Copied because SwitchPart advances currentConfigIdx. The chunks go into the next and
    // after-next slots since SwitchPart moves everything one slot forward: with i = 0, chunk 0
    // becomes current and chunk 1 next.
    const std::int32_t i = currentConfigIdx;
    co_await PrewarmChunks(contentData, i);
    LoadSlot(*_nextPart, i);
    if (i + 1 < ChunkCount()) LoadSlot(*_afterNextPart, i + 1);
    SwitchPart();
    // Done here for the first chunk, as no enter event has been subscribed for it; for later
    // chunks NewChunkEntered does this.
    if (ExpeditionChunk* chunk = _currentPart->PartChunk()) chunk->RegisterSnowDestroyers();
}

// Leaves the slot untouched when the index is out of range, has no loaded handle or has a null
// config. TryRestoreProgress relies on this when it asks for s + 1 at the end of the list. Only a
// template that yields no chunk throws.
void ExpeditionLoaderModel::LoadSlot(ExpeditionPart& part, std::int32_t index) {
    auto handle = _chunksHandlesPerIndex.find(index);
    if (handle == _chunksHandlesPerIndex.end() || index < 0 || index >= ChunkCount()) return;
    const ExpeditionChunkConfig* config = _contentData->Chunks()[static_cast<size_t>(index)];
    if (config == nullptr) return;
    if (!part.LoadPart(*config, handle->second))
        throw ExpeditionLoadError(Brask::TextFormat::Format(NoChunkComponentMessage, KeyOf(config)));
}

// Turns asset failures into ExpeditionLoadError so callers handle one type. The config is read
// again in the error path after the wait, so it must outlive the load.
Engine::Task<Engine::AssetHandle> ExpeditionLoaderModel::LoadTemplate(const ExpeditionChunkConfig* config) {
    Engine::AssetCatalogue* catalogue = Engine::AssetCatalogue::TryCurrent();
    if (catalogue == nullptr || config == nullptr) throw ExpeditionLoadError("[Expedition] No chunk template to load");
    try {
        co_return co_await catalogue->LoadAssetAsync<Engine::TemplateAsset>(config->TemplateRef().RuntimeKey());
    } catch (const ExpeditionLoadError&) {
        // Passed on as it is; the handler below would otherwise log it and wrap its message a
        // second time.
        throw;
    } catch (const std::exception& error) {
        const std::string message = Brask::TextFormat::Format(NoChunkComponentMessage, KeyOf(config)) + ": " + error.what();
        Brask::BraskLogger::LogError(message);
        throw ExpeditionLoadError(message);
    }
}

// Loads one template after another from the given index to the end, so with four chunks and from =
// 2 it fetches 2 and 3. A negative start counts as 0. Indexes already in the map are skipped,
// which allows repeated calls.
Engine::Task<void> ExpeditionLoaderModel::PrewarmChunks(const ExpeditionSegmentContentData* contentData, std::int32_t from) {
    const Clock::time_point start = Clock::now();
    Brask::BraskLogger::Log(PrewarmStartMessage);
    const auto& chunks = contentData->Chunks();
    for (std::int32_t index = std::max(from, 0); index < static_cast<std::int32_t>(chunks.size()); ++index) {
        if (_chunksHandlesPerIndex.count(index) != 0) continue;
        Engine::AssetHandle handle = co_await LoadTemplate(chunks[static_cast<size_t>(index)]);
        _chunksHandlesPerIndex.emplace(index, std::move(handle));
    }
    Brask::BraskLogger::Log(Brask::TextFormat::Format(PrewarmEndMessage, MillisecondsSince(start)));
}

// Returns false when there is nothing to restore, and SetupExpedition then starts from the initial
// setup. It returns true only after the chunk is placed and the saved state has been handed out.
Engine::Task<bool> ExpeditionLoaderModel::TryRestoreProgress(SerializableGuid expeditionId, SerializableGuid segmentId,
                                                             const ExpeditionSegmentContentData* contentData) {
    if (expeditionId.IsEmpty()) {
        Brask::BraskLogger::LogError(EmptyExpeditionIdMessage);
        co_return false;
    }
    if (segmentId.IsEmpty()) {
        Brask::BraskLogger::Log(EmptySegmentIdMessage);
        co_return false;
    }
    ExpeditionsControllerModelData* data = _c.controller != nullptr ? _c.controller->ControllerData() : nullptr;
    ExpeditionsControllerModelData::ExpeditionProgressWithId* expedition =
        data != nullptr ? data->ExpeditionsProgress().Find(expeditionId) : nullptr;
    ExpeditionsControllerModelData::ProgressPtr progress;
    // A record without a current chunk id counts as no progress, the same as having no record.
    if (expedition == nullptr || !expedition->TryGetSegmentProgress(segmentId, progress) || progress == nullptr ||
        progress->CurrentChunkID.IsEmpty())
        co_return false;
    // Throws instead of returning false, since the initial setup needs the same path and would
    // fail on it as well.
    if (!CreateExpeditionDrivingSpline(*contentData)) throw ExpeditionLoadError(DrivingSpline::NotEnoughPointsMessage);
    const std::int32_t s = contentData->GetChunkIndex(progress->CurrentChunkID);
    // A saved chunk id that the content does not contain falls back to the initial setup.
    // currentConfigIdx is still unchanged at this point, and the path is then simply built a
    // second time.
    if (s < 0) co_return false;
    // The record is read again after the waits below: keep it alive meanwhile.
    const ExpeditionsControllerModelData::ProgressPtr record = progress;
    currentConfigIdx = s;
    // PrewarmChunks starts at s, so the template of the chunk behind the saved one has to be
    // fetched separately.
    if (s - 1 >= 0 && _chunksHandlesPerIndex.count(s - 1) == 0) {
        Engine::AssetHandle handle = co_await LoadTemplate(contentData->Chunks()[static_cast<size_t>(s - 1)]);
        _chunksHandlesPerIndex.emplace(s - 1, std::move(handle));
    }
    co_await PrewarmChunks(contentData, s);
    // Slots are filled one step behind their final place because SwitchPart shifts them. With five
    // chunks and s = 2, chunks 1, 2 and 3 go into current, next and after next; after the shift
    // they are previous, current and next, and SwitchPart places chunk 4 behind them. Chunk 1 is
    // placed but not initialised.
    if (s - 1 >= 0) LoadSlot(*_currentPart, s - 1);
    LoadSlot(*_nextPart, s);
    LoadSlot(*_afterNextPart, s + 1);
    SwitchPart();
    if (ExpeditionChunk* chunk = _currentPart->PartChunk()) chunk->RegisterSnowDestroyers();
    co_await Engine::NextFrame();
    OnChunkDataLoaded.Raise(record->CurrentChunkGoalModelData);
    // Both are null when the restored chunk is not an adventure chunk. OnAdventureChunkChanged is
    // raised all the same, so its listeners must accept nulls.
    auto* chunk = dynamic_cast<AdventureChunk*>(_currentPart->PartChunk());
    const auto* config = dynamic_cast<const AdventureChunkConfig*>(_currentPart->ChunkConfig());
    co_await LoadNavmesh(chunk);
    OnAdventureChunkChanged.Raise(chunk, config);
    SetupDrivingSplineOnAdventureChunk(chunk, *record);
    if (PathFindModel* pathFind = _c.pathFind)
        co_await Engine::WaitUntil([pathFind] { return !pathFind->IsNavmeshUpdateBatchActive(); });
    // Saved state is applied only after the navmesh updates have ended and before OnchunkLoaded
    // and the final event, so whoever reacts to those finds the state already restored. The
    // current chunk is fetched again because waits lie in between.
    if (ExpeditionChunk* current = _currentPart->PartChunk())
        if (IChunkSavable* savable = current->ChunkSavable(); savable != nullptr && record->ChunkStateData != nullptr)
            savable->SetData(*record->ChunkStateData);
    if (chunk != nullptr) chunk->OnchunkLoaded();
    OnAdventureChunkSavableLoaded.Raise();
    co_return true;
}

// A navmesh failure is logged and swallowed, so restoring or switching continues without it.
Engine::Task<void> ExpeditionLoaderModel::LoadNavmesh(AdventureChunk* chunk) {
    if (chunk == nullptr) co_return;
    try {
        co_await chunk->LoadNavmeshAsync();
    } catch (const std::exception& error) {
        Brask::BraskLogger::LogError(error.what());
    }
}

void ExpeditionLoaderModel::SwitchPart() {
    // Raised before the part is unloaded: afterwards the chunk pointer is null and its type could
    // no longer be tested.
    if (dynamic_cast<AdventureChunk*>(_prevPart->PartChunk()) != nullptr) OnAdventureChunkUnloaded.Raise();
    const Clock::time_point start = Clock::now();
    Brask::BraskLogger::Log(SwitchStartMessage);
    _prevPart->UnloadPart();
    _switchTrigger.Reset();
    _prevPart = _currentPart;
    _currentPart = _nextPart;
    // _afterNextPart keeps pointing at the same part until a new one is made below. Once no chunk
    // is left to place, next and after next are one object, and a further shift makes current and
    // next equal, which SwitchTriggered uses to detect the end.
    _nextPart = _afterNextPart;
    _currentPart->InitPart();
    ExpeditionChunk* current = _currentPart->PartChunk();
    if (auto* adventure = dynamic_cast<AdventureChunk*>(current))
        if (const auto* config = dynamic_cast<const AdventureChunkConfig*>(_currentPart->ChunkConfig()))
            OnAdventureChunkInitialized.Raise(*adventure, *config);
    // Only the current chunk's trigger is listened to; the subscription to the previous one was
    // dropped above.
    if (TriggerPoint* trigger = current != nullptr ? current->ChunkSwitchTriggerPoint() : nullptr)
        _switchTrigger = Engine::Subscription(trigger->TriggerEvent, [this] { SwitchTriggered(); });
    // From here on currentConfigIdx is the index of the chunk in _nextPart, while the current part
    // is one behind. With three chunks the first switch from index 0 makes chunk 0 current, sets
    // the index to 1 and places chunk 2 in the after-next slot.
    if (TryProgressChunkIndex()) {
        if (currentConfigIdx + 1 < ChunkCount()) {
            const Clock::time_point placed = Clock::now();
            // A new part is essential, because the old _afterNextPart is now also _nextPart;
            // loading into it would overwrite the chunk that comes next.
            _afterNextPart = std::make_shared<ExpeditionPart>(_modelsHolder);
            Brask::BraskLogger::Log(Brask::TextFormat::Format(
                LoadingChunkMessage, KeyOf(_contentData->Chunks()[static_cast<size_t>(currentConfigIdx + 1)])));
            LoadSlot(*_afterNextPart, currentConfigIdx + 1);
            Brask::BraskLogger::Log(Brask::TextFormat::Format(NextLoadTookMessage, MillisecondsSince(placed)));
        }
    } else {
        Brask::BraskLogger::Log(NoMoreChunksMessage);
    }
    Brask::BraskLogger::Log(Brask::TextFormat::Format(SwitchEndMessage, MillisecondsSince(start)));
}

// Stops at the last index: with three chunks 1 becomes 2 and gives true, then 2 stays 2 and gives
// false.
bool ExpeditionLoaderModel::TryProgressChunkIndex() {
    if (currentConfigIdx + 1 >= ChunkCount()) return false;
    ++currentConfigIdx;
    return true;
}

// Reached from both the chunk's trigger point and the spline's switch point, so a trigger that
// arrives during a running switch is dropped and not queued.
void ExpeditionLoaderModel::SwitchTriggered() {
    if (_isSwitchingPart || _disposed) return;
    // Past the last placed chunk there is nothing to switch to: the current
    // chunk must be neither initialised again nor unloaded while current.
    if (_nextPart == _currentPart || _nextPart->PartChunk() == nullptr) {
        Brask::BraskLogger::LogWarning(NoChunkAheadMessage);
        return;
    }
    // Raised before the task starts because ShowLoadingText waits for this flag to fall. The task
    // is a member so that it stays alive while suspended.
    _isSwitchingPart = true;
    _switchTask = SwitchTriggeredAsync();
    _switchTask.Start();
}

Engine::Task<void> ExpeditionLoaderModel::SwitchTriggeredAsync() {
    // A text still up from the switch before stays until this one ends too.
    if (!_loadingTextTask.IsValid() || _loadingTextTask.IsCompleted()) {
        _loadingTextTask = ShowLoadingText();
        _loadingTextTask.Start();
    }
    // Gives the loading text a frame to appear before SwitchPart does its instantiating in one go.
    co_await Engine::NextFrame();
    try {
        // Subscribed before SwitchPart, while the chunk being left is still the current one. Its
        // event later tells that the player has entered the new chunk.
        if (ExpeditionChunk* old = _currentPart->PartChunk())
            _enteredNewChunk = Engine::Subscription(old->OnEnterNewChunkEvent, [this](ExpeditionChunk& previous) {
                NewChunkEntered(previous);
            });
        SwitchPart();
        auto* chunk = dynamic_cast<AdventureChunk*>(_currentPart->PartChunk());
        const auto* config = dynamic_cast<const AdventureChunkConfig*>(_currentPart->ChunkConfig());
        if (chunk != nullptr && config != nullptr) {
            co_await LoadNavmesh(chunk);
            OnAdventureChunkChanged.Raise(chunk, config);
            chunk->OnchunkLoaded();
        }
    } catch (const std::exception& error) {
        // The text is taken down at once on failure instead of waiting for its minimum time.
        Brask::BraskLogger::LogError(Brask::TextFormat::Format(SwitchFailedMessage, std::string(error.what())));
        ToggleLoadingText(false);
    }
    // Also reached after a caught failure; were the flag left up, every later trigger would be
    // ignored and ShowLoadingText would not finish.
    _isSwitchingPart = false;
}

// Converts seconds since startup into whole ticks, rounded to the nearest, so that 1.5 seconds
// gives one and a half times TimestampFrequency. GetElapsedSeconds must divide by the same
// constant.
std::int64_t ExpeditionLoaderModel::GetTimestamp() {
    return std::llround(Engine::Time::RealtimeSinceStartup() * static_cast<double>(TimestampFrequency));
}

double ExpeditionLoaderModel::GetElapsedSeconds(std::int64_t startTimestamp) {
    return static_cast<double>(GetTimestamp() - startTimestamp) / static_cast<double>(TimestampFrequency);
}

// Keeps the text up until the switch has ended and the minimum time has passed, whichever comes
// later. A quick switch therefore does not make it flicker, and a slow one holds it for its full
// length.
Engine::Task<void> ExpeditionLoaderModel::ShowLoadingText() {
    if (!ToggleLoadingText(true)) co_return;
    const std::int64_t start = GetTimestamp();
    co_await Engine::WaitUntil(
        [this, start] { return !_isSwitchingPart && GetElapsedSeconds(start) >= MinLoadingTextSeconds; });
    ToggleLoadingText(false);
}

bool ExpeditionLoaderModel::ToggleLoadingText(bool shown) {
    return _c.chunkLoadingText && _c.chunkLoadingText(shown);
}

// Works once per switch, since it drops its own subscription first. The argument is the chunk that
// was left; the snow destroyers belong to the current one, so that is fetched from the slot.
void ExpeditionLoaderModel::NewChunkEntered(ExpeditionChunk&) {
    _enteredNewChunk.Reset();
    if (ExpeditionChunk* current = _currentPart->PartChunk()) current->RegisterSnowDestroyers();
}

// Puts the vehicle at the chunk's stop point, then gives the spline the saved stop index before
// initialising it with the saved progress. Does nothing for a chunk that is not an adventure
// chunk.
void ExpeditionLoaderModel::SetupDrivingSplineOnAdventureChunk(
    AdventureChunk* adventureChunk, const ExpeditionsControllerModelData::ExpeditionProgress& progress) {
    if (adventureChunk == nullptr || _c.spline == nullptr) return;
    if (DriveVehicle* vehicle = _c.spline->GetVehicle())
        if (Engine::Transform* stop = adventureChunk->StopPoint()) {
            vehicle->GetTransform()->SetPosition(stop->GetPosition());
            vehicle->GetTransform()->SetRotation(stop->GetRotation());
        }
    _c.spline->SetCurrentStopIndex(progress.CurrentStopIndex);
    _c.spline->InitializeDrivingSpline(progress.DrvingProgress);
}

// Gives false when there is no spline or BuildPath refuses the points; both callers turn that into
// ExpeditionLoadError. The switch point is bound only after a path has been built.
bool ExpeditionLoaderModel::CreateExpeditionDrivingSpline(const ExpeditionSegmentContentData& contentData) {
    if (_c.spline == nullptr) {
        Brask::BraskLogger::LogError(NoPathContainerMessage);
        return false;
    }
    if (!_c.spline->BuildPath(contentData.SplinePoints(), contentData.StopIndexes(), contentData.Offsets(),
                              contentData.SwitchPointIndexes()))
        return false;
    // Bound once however often the path is built.
    _switchPoint = Engine::Subscription(_c.spline->OnSwitchPointReached, [this] { SwitchTriggered(); });
    return true;
}

// Runs once, as the destructor calls it again after an explicit call. The flag also makes
// SwitchTriggered ignore late triggers. Tasks and subscriptions go first because they call back
// into this object.
void ExpeditionLoaderModel::Dispose() {
    if (_disposed) return;
    _disposed = true;
    _switchTask = {};
    _loadingTextTask = {};
    _switchPoint.Reset();
    _switchTrigger.Reset();
    _enteredNewChunk.Reset();
    // The parts read their configs while unloading: the assets go after them.
    for (PartPtr* slot : {&_prevPart, &_nextPart, &_currentPart, &_afterNextPart}) {
        // Two slots can share one part near the end of the list; disposing it twice is harmless
        // since unloading clears its pointers. Each slot gets an empty part instead of null, so
        // code that asks a slot for its chunk still gets an answer.
        if (*slot) (*slot)->Dispose();
        *slot = std::make_shared<ExpeditionPart>(nullptr);
    }
    for (auto& entry : _chunksHandlesPerIndex) entry.second.Release();
    _chunksHandlesPerIndex.clear();
    // Released after the parts, whose configs belong to this content; _contentData is cleared
    // right after so that it does not point at a released asset.
    _preloadedContentDataHandle.Release();
    _contentData = nullptr;
    _modelsHolder = nullptr;
}

}  // namespace Tundralis::Gameplay
