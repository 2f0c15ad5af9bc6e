/*
 * Runs the game's root: the first enabling configures the engine, starts loading the persistent
 * models, builds the states and enters the start state. After that, frame calls go to the states
 * with work, application events go to the current state, and both ways of switching end in
 * SwitchTo. The prewarm runs beside this as a task that waits for the asset catalogue and the
 * settings, then leaves its handles in _mainHandles for OnDestroy to release. The routine host and
 * the asset tracker are static, so code without a Game pointer can use them.
 */
#include "spine/root/Game.h"

#include "platform/core/Invariant.h"

#include <algorithm>
#include <cctype>
#include <stdexcept>
#include <unordered_set>

#include "framework/TypeExtensions.h"
#include "framework/reload/GameReloader.h"
#include "framework/scene/Localization.h"
#include "platform/assets/AssetCatalogue.h"
#include "platform/async/WaitUntil.h"
#include "platform/core/FieldReader.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/tween/Tweens.h"
#include "spine/root/PersistentModelsHolder.h"
#include "spine/saving/SavingModel.h"
#include "spine/settings/LocalSettingsCollection.h"
#include "spine/settings/SettingsModel.h"

namespace Tundralis {

namespace {

bool IsBlank(const std::string& text) { return Engine::Invariant::Trim(text).empty(); }

// Scene locations are loaded by the scene loader, never with a label's assets.
bool IsSceneLocation(const Engine::ResourceLocation& location) {
    if (location.IsScene() || location.ResourceType == "Scene") return true;
    // The provider id is matched in lower case and by part of its text, so "My.SceneProvider"
    // counts as a scene provider.
    return !location.ProviderId.empty() && Engine::Invariant::ToLower(location.ProviderId).find("sceneprovider") != std::string::npos;
}

// The label list without blank entries and repeats, first occurrence kept.
std::vector<std::string> DistinctLabels(const std::vector<std::string>& keys) {
    std::vector<std::string> labels;
    std::unordered_set<std::string> seen;
    for (const std::string& key : keys) {
        if (IsBlank(key)) continue;
        // The insertion reports false for a repeat, so "a", " ", "a", "b" becomes "a", "b". Labels
        // are compared untrimmed: " a" and "a" are two labels.
        if (seen.insert(key).second) labels.push_back(key);
    }
    return labels;
}

}  // namespace

Game::Game()
    : _stateCreators(GameStateCreators::Default()),
      _gameReloader(std::make_unique<Brask::GameReloader>([] {
          // The tracker is looked up when the reloader calls this, not now: it does not exist
          // before the first root is enabled, and a later root replaces it.
          if (AssetHandleTracker* tracker = AssetsTracker()) tracker->ReleaseAllTracked();
      })) {}

Game::~Game() = default;

void Game::SetPersistentModelsHolder(PersistentModelsHolder* holder) { _persistentModelsHolder = holder; }

PersistentModelsHolder* Game::GetPersistentModelsHolder() const { return _persistentModelsHolder.Get(); }

void Game::ReadFields(Engine::FieldReader& fields) { fields.Reference("_persistentModelsHolder", _persistentModelsHolder); }

// ---- creation ------------------------------------------------------------------

// The creation runs at the first enabling: the routines it starts need an
// enabled host, which the root is only from then on.
void Game::OnEnable() {
    if (_created) return;
    // Set before any work, so enabling the root again never repeats the creation, not even after
    // the missing-holder exit below.
    _created = true;
    Engine::Tweens::SetCapacity(TweensCapacity, SequencesCapacity);
    Engine::Time::SetMultiTouchEnabled(false);
    Engine::Time::SetTargetFrameRate(TargetFrameRate);
    // Must come before the states are created and entered, because Game::StartRoutine refuses
    // routines while there is no host.
    _routineHost = this;

    PersistentModelsHolder* holder = _persistentModelsHolder.Get();
    if (holder == nullptr) {
        Engine::Log::Error("[GAME] The persistent models holder is not set; the game cannot start", this);
        return;
    }
    _initRoutine = Engine::StartRoutine(*this, holder->InitAsync(this));
    LocalizationLayer::Localization::Preload();
    CreateStates();
    // Must stand before the start state is entered: without a tracker, LoadAssetAsyncTracked
    // returns its handle untracked and a reload would not release it.
    _assetsTracker = std::make_unique<AssetHandleTracker>();
    // Not awaited, so the start state is entered without waiting for the labels to load.
    PrewarmAssets(Engine::Ref<Game>(this)).Forget();
    SwitchStateByClass(_stateCreators.startState);
}

void Game::CreateStates() {
    // OnEnable has already returned if the holder is missing, so it can be dereferenced here.
    PersistentModelsHolder& holder = *_persistentModelsHolder.Get();
    for (const GameStateCreator& creator : _stateCreators.creators) {
        std::unique_ptr<GameStateBase> state = creator.create(holder, *this);
        // A creator may give no state. Skipping it before all three pushes keeps _stateClasses and
        // _stateList in step, and SwitchStateByClass relies on equal indices.
        if (!state) continue;
        _stateClasses.push_back(creator.stateClass);
        _stateList.push_back(state.get());
        _gameStates.push_back(std::move(state));
    }
}

void Game::OnDestroy() {
    // The routine is stopped before the states are disposed, so the persistent models' loading
    // does not go on during the teardown.
    if (_initRoutine) Engine::StopRoutine(_initRoutine);
    for (GameStateBase* state : _stateList) state->Dispose();
    // The disposed states stay in the list; clearing the current one makes later focus, pause and
    // quit calls do nothing.
    _currentState = nullptr;
    _gameReloader->Dispose();
    for (Engine::AssetHandle& handle : _mainHandles)
        if (handle.IsValid()) handle.Release();
    _mainHandles.clear();
    if (SavingModel::HasInstance()) SavingModel::Instance().ForgetController(*this);
    // A newer root may already have taken over as host, and its entry must stay.
    if (_routineHost.Get() == this) _routineHost.Reset();
}

// ---- frame -----------------------------------------------------------------------

// Only the current state and one finishing its disposal have work; the
// others' calls would return at once. Asked in turn, so that a switch during
// the walk is seen by the states after it.
void Game::Update() {
    // With states 0, 1 and 2, a switch to 2 made in the update of 0 can still give 2 its update
    // this frame; a switch from 2 to 0 waits for the next frame.
    for (size_t i = 0; i < _stateList.size(); ++i)
        if (GameStateBase* state = _stateList[i]; state->NeedsUpdate()) state->Update();
}

void Game::LateUpdate() {
    // A state that is no longer enabled gets no LateUpdate, even if NeedsUpdate still grants it
    // Update.
    for (size_t i = 0; i < _stateList.size(); ++i)
        if (GameStateBase* state = _stateList[i]; state->IsEnabled()) state->LateUpdate();
}

void Game::OnApplicationFocus(bool hasFocus) {
    // The state hears the change while IsInFocus still holds the old value.
    struct FocusUpdate {
        bool value;
        ~FocusUpdate() { _isInFocus = value; }
    } update{hasFocus};
    // The flag is written when update leaves scope, thus after this call and also when the call
    // throws.
    if (_currentState != nullptr) _currentState->OnApplicationFocus(hasFocus);
}

void Game::OnApplicationPause(bool paused) {
    if (_currentState != nullptr) _currentState->OnApplicationPause(paused);
}

void Game::OnApplicationQuit() {
    if (_currentState != nullptr) _currentState->OnApplicationQuit();
}

// ---- pause and routines --------------------------------------------------------------

void Game::Pause(bool pause) {
    // Requests are not counted: after two calls with true, a single call with false resumes the
    // game, and Paused is raised only twice.
    if (pause == _isPaused) return;
    _isPaused = pause;
    // The flag and the time scale are both set before the event, so listeners already find the new
    // pause in force.
    Engine::Time::SetTimeScale(pause ? 0.0f : 1.0f);
    Paused.Raise(pause);
}

Engine::RoutineHandle Game::StartRoutine(Engine::Routine routine) {
    Game* host = _routineHost.Get();
    if (host == nullptr || !_routineHost.IsUsable() || !host->IsActiveAndEnabled()) {
        Engine::Log::Warning("[GAME] The routine host is disabled: the routine was not started");
        // The routine is dropped here, not queued. Passing this empty handle to StopRoutine while
        // a host exists logs an error.
        return Engine::RoutineHandle();
    }
    return Engine::StartRoutine(*host, std::move(routine));
}

void Game::StopRoutine(const Engine::RoutineHandle& handle) {
    // Without a host the call ends silently, even for an empty handle, so objects that outlive the
    // root can still call it.
    if (!_routineHost) return;
    if (!handle) {
        Engine::Log::Error("[GAME] An attempt to stop a missing routine");
        return;
    }
    Engine::StopRoutine(handle);
}

// ---- states --------------------------------------------------------------------------

Engine::SubscriptionId Game::SubscribeStateSwitched(StateSwitchedHandler handler) {
    return StateSwitched.Subscribe(std::move(handler));
}

bool Game::UnsubscribeStateSwitched(Engine::SubscriptionId id) { return StateSwitched.Unsubscribe(id); }

Engine::SubscriptionId Game::SubscribeGameReloadStarting(GameReloadStartingHandler handler) {
    return GameReloadStarting.Subscribe(std::move(handler));
}

bool Game::UnsubscribeGameReloadStarting(Engine::SubscriptionId id) { return GameReloadStarting.Unsubscribe(id); }

std::vector<IModel*> Game::Models() const {
    std::vector<IModel*> models;
    for (const GameStateBase* state : _stateList) {
        std::vector<IModel*> own = state->Models();
        models.insert(models.end(), own.begin(), own.end());
    }
    // Persistent models follow those of the states, and are left out when the holder is gone.
    if (PersistentModelsHolder* holder = _persistentModelsHolder.Get()) {
        std::vector<IModel*> persistent = holder->EnumerateModels();
        models.insert(models.end(), persistent.begin(), persistent.end());
    }
    return models;
}

GameStateBase* Game::SwitchStateByClass(std::type_index stateClass) {
    for (size_t i = 0; i < _stateClasses.size(); ++i)
        if (_stateClasses[i] == stateClass) return SwitchTo(*_stateList[i]);
    Engine::Log::Error("[GAME] No game state of class " + Brask::TypeExtensions::GetFullName(stateClass), this);
    // This is the state that stays current, or null before the first switch, so a non-null result
    // does not prove that a switch happened.
    return _currentState;
}

GameStateBase* Game::SwitchState(GameStateType nextStateType) {
    // If two states share a type, the one created first is chosen.
    for (GameStateBase* state : _stateList)
        if (state->GetStateType() == nextStateType) return SwitchTo(*state);
    Engine::Log::Error("[GAME] No game state of type " + std::string(Brask::EnumName(nextStateType)), this);
    return _currentState;
}

GameStateBase* Game::SwitchTo(GameStateBase& next) {
    const GameStateType previous = _currentState != nullptr ? _currentState->GetStateType() : GameStateType::None;
    // Switching to the state that is already current is not filtered out: it is disabled, enabled
    // again and announced with the same type twice.
    if (_currentState != nullptr) _currentState->Disable();
    // Set before Enable, so code running inside it already gets the new state from GetState.
    _currentState = &next;
    next.Enable();
    StateSwitched.Raise(previous, next.GetStateType());
    // Enable or a listener may have switched again; the result is then that later state, not next.
    return _currentState;
}

void Game::Reload() {
    // Raised first, so listeners can act before the reloader starts and while the states' loading
    // has not been stopped.
    GameReloadStarting.Raise();
    _gameReloader->Start();
    for (GameStateBase* state : _stateList) state->StopLoading();
}

// ---- labelled assets -----------------------------------------------------------------

Engine::Task<LoadedLabel> Game::LoadAllFromLabelLocationsAsync(std::string label) {
    Engine::AssetCatalogue& catalogue = Engine::AssetCatalogue::Current();
    LoadedLabel loaded;
    bool found = false;
    try {
        loaded.locationsHandle = co_await catalogue.LoadResourceLocationsAsync(label);
        found = loaded.locationsHandle.IsValid() && !loaded.locationsHandle.Locations().empty();
    } catch (const Engine::AssetLoadError&) {
        // A failed query is treated like an empty one: both reach the same cleanup and error
        // below.
        found = false;
    }
    if (!found) {
        // The caller never receives loaded when this throws, so a valid but empty query has to be
        // released here.
        if (loaded.locationsHandle.IsValid()) loaded.locationsHandle.Release();
        throw Engine::AssetLoadError("No resource locations found for label '" + label +
                                     "'. Apply the label to its assets and rebuild the asset catalogue.");
    }
    std::vector<Engine::ResourceLocation> kept;
    for (const Engine::ResourceLocation& location : loaded.locationsHandle.Locations())
        if (!IsSceneLocation(location)) kept.push_back(location);
    try {
        loaded.assetsHandle = co_await catalogue.LoadAssetsAsync(std::move(kept));
    } catch (const std::exception& error) {
        // Later failures free the query handle too, then surface as AssetLoadError naming the
        // label, whatever standard exception caused them.
        loaded.locationsHandle.Release();
        throw Engine::AssetLoadError("Loading the assets of label '" + label + "' failed: " + error.what());
    }
    // A load can also fail without throwing, by giving back an invalid handle.
    if (!loaded.assetsHandle.IsValid()) {
        loaded.locationsHandle.Release();
        throw Engine::AssetLoadError("Loading the assets of label '" + label + "' failed");
    }
    // These are plain pointers that own nothing: the caller must keep assetsHandle for as long as
    // it uses them.
    loaded.objects = loaded.assetsHandle.Results();
    co_return loaded;
}

void Game::ReleaseLoadedLabel(LoadedLabel& loaded) {
    // Each handle is tested on its own, so a label with only one valid handle can be passed too.
    if (loaded.assetsHandle.IsValid()) loaded.assetsHandle.Release();
    if (loaded.locationsHandle.IsValid()) loaded.locationsHandle.Release();
}

// Static and given a Ref instead of using this, because the suspended task can outlive the root.
Engine::Task<void> Game::PrewarmAssets(Engine::Ref<Game> game) {
    // The root may go while this waits: it is looked at again after every wait.
    co_await Engine::WaitUntil([] { return Engine::AssetCatalogue::TryCurrent() != nullptr; });
    if (!Engine::AssetCatalogue::Current().IsInitialized()) co_await Engine::AssetCatalogue::Current().InitializeAsync();
    if (!game) co_return;
    Engine::Ref<PersistentModelsHolder> holder = game->_persistentModelsHolder;
    // A named wait: g++ 12 destroys the captures of a lambda in an awaited
    // temporary twice, which would drop the holder's reference count.
    Engine::WaitUntil settingsRegistered([holder] { return !holder || holder->HasModel<SettingsModel>(); });
    co_await settingsRegistered;
    // The wait also ends when the holder goes away, so both references are tested before the
    // settings are read.
    if (!game || !holder) co_return;
    LocalSettingsCollection* settings = holder->GetLocalSettings();
    if (settings == nullptr) co_return;
    for (const std::string& label : DistinctLabels(settings->GroupsKeys())) {
        // Labels load one after another; a failure leaves the task by exception, so the labels
        // after it are not loaded.
        LoadedLabel loaded = co_await LoadAllFromLabelLocationsAsync(label);
        if (!game) {
            // The root went during the load and its OnDestroy has already emptied _mainHandles, so
            // nobody else would release this label.
            ReleaseLoadedLabel(loaded);
            co_return;
        }
        // From here the root owns the assets handle and OnDestroy releases it.
        game->_mainHandles.push_back(loaded.assetsHandle);
        // The query holds no asset; the asset-load handle keeps them.
        loaded.locationsHandle.Release();
    }
}

}  // namespace Tundralis
