/*
 * Runs a game state from enabling to disposal. Enable starts a routine that creates the state's
 * models; as each own model finishes loading, RegisterListeners sorts it into the listener lists
 * by the interfaces it implements, beside the persistent models. Update, LateUpdate and the
 * application callbacks walk those lists, and _walkDepth records that a walk is under way, so that
 * a scene revision does not shift entries and disposed models are not destroyed beneath it.
 * Disable leaves disposal to the next Update while update listeners are registered, and the
 * disposed models are destroyed at the start of a later one. For the stored subscriptions, an id
 * of 0 means not subscribed.
 */
#include "spine/root/GameStateBase.h"

#include <algorithm>
#include <cstddef>
#include <exception>
#include <stdexcept>
#include <string>
#include <typeinfo>
#include <vector>

#include "framework/BraskLogger.h"
#include "framework/TypeExtensions.h"
#include "platform/core/HeapWarmth.h"
#include "platform/core/Log.h"
#include "spine/models/ILateUpdateListener.h"
#include "spine/models/IOnApplicationFocusListener.h"
#include "spine/models/IOnApplicationPauseListener.h"
#include "spine/models/IOnApplicationQuitListener.h"
#include "spine/models/IOnBeforeApplicationFocusListener.h"
#include "spine/models/IOnBeforeApplicationPauseListener.h"
#include "spine/models/IOnBeforeApplicationQuitListener.h"
#include "spine/models/IUpdateListener.h"
#include "spine/models/IUpdateListenerNotPausable.h"
#include "spine/models/ModelBase.h"
#include "spine/models/ModelDataBase.h"
#include "spine/models/ProviderCache.h"
#include "spine/root/DataMigration.h"
#include "spine/root/Game.h"
#include "spine/root/IPersistentModelsHolder.h"
#include "spine/root/IRealtimeSocketCloser.h"
#include "spine/root/InteractionTests.h"
#include "spine/root/SceneActivation.h"
#include "spine/saving/SavingModel.h"

namespace Tundralis {

namespace {

// Counts a listener walk so that removals and frees wait until it ends.
class WalkGuard {
public:
    // A count rather than a flag, because a listener may set off another walk inside the first:
    // the depth goes 1, 2, 1, 0, and only 0 means no listener is on the stack. The destructor also
    // restores it when a listener throws.
    explicit WalkGuard(int& depth) : _depth(depth) { ++_depth; }
    ~WalkGuard() { --_depth; }
    // A copy would decrement the depth a second time for one increment.
    WalkGuard(const WalkGuard&) = delete;
    WalkGuard& operator=(const WalkGuard&) = delete;

private:
    int& _depth;
};

std::string Describe(const std::exception& error) { return error.what(); }

// The model as a T, or null. A failing cross cast walks the model's whole
// hierarchy comparing class names, so it is tried only when T is among the
// model's classes (`classes`, their name hashes; empty when unread, which
// leaves every test to the cast).
template <typename T>
T* CastIfNamed(IModel& model, const std::vector<std::size_t>& classes) {
    static const std::size_t wanted = typeid(T).hash_code();
    // The binary search needs the hashes in ascending order. A hash that is absent rules the
    // interface out without a cast.
    if (!classes.empty() && !std::binary_search(classes.begin(), classes.end(), wanted)) return nullptr;
    // Two different types may share a hash code, so a match is only a hint and the cast decides.
    return dynamic_cast<T*>(&model);
}

// This is 2 MiB; enabling warms twice that, 4 MiB, and FinishLoading asks for this amount again.
constexpr std::size_t FirstFramesHeapBytes = 2 * 1024 * 1024;
// The models' creation takes about as much again before the first frames.
constexpr std::size_t EnablingHeapBytes = 2 * FirstFramesHeapBytes;

}  // namespace

// Keeps the order of first registration, which is also the order of the walks. Null is ignored so
// that callers can pass the result of a cast unchecked, and a model registered twice is still
// called once per walk.
template <typename T>
void GameStateBase::AddOnce(std::vector<T*>& set, T* item) {
    if (item == nullptr) return;
    if (std::find(set.begin(), set.end(), item) == set.end()) set.push_back(item);
}

GameStateBase::GameStateBase(IPersistentModelsHolder& persistentModelsHolder)
    : _persistentModelsHolder(persistentModelsHolder) {}

GameStateBase::~GameStateBase() {
    // The root disposes its states before it goes; this only lets go of what
    // a state never disposed still holds.
    StopLoading();
    // The subscribed lambdas capture this, so each subscription has to end before the members go;
    // otherwise a later event would call into a destroyed state.
    UnsubscribePersistentModelLoaded();
    UnsubscribeSceneActivated();
    for (OwnModel& own : _models) {
        if (own.loadedId != 0) own.model->UnsubscribeLoaded(own.loadedId);
        if (own.dataLoadedId != 0) own.model->UnsubscribeDataLoaded(own.dataLoadedId);
    }
}

// ---- lookups -----------------------------------------------------------------

GameStateBase::OwnModel* GameStateBase::FindOwn(std::type_index type) {
    // The index holds positions in _models. They stay valid because models are only appended, and
    // both containers are emptied together. The returned pointer itself lasts only until the next
    // LoadModel, whose push_back may move the entries.
    auto it = _modelIndex.find(type);
    return it == _modelIndex.end() ? nullptr : &_models[it->second];
}

const GameStateBase::OwnModel* GameStateBase::FindOwn(std::type_index type) const {
    auto it = _modelIndex.find(type);
    return it == _modelIndex.end() ? nullptr : &_models[it->second];
}

IModel* GameStateBase::GetModelByType(std::type_index type, bool nullExpected) {
    // An own model hides a persistent one registered under the same type. The nullExpected flag
    // matters only for the holder's look-up.
    if (OwnModel* own = FindOwn(type)) return own->model.get();
    return _persistentModelsHolder.GetModelByType(type, nullExpected);
}

bool GameStateBase::HasModelOfType(std::type_index type) const {
    return FindOwn(type) != nullptr || _persistentModelsHolder.HasModelOfType(type);
}

std::vector<IModel*> GameStateBase::EnumerateModels() const {
    std::vector<IModel*> models = Models();
    std::vector<IModel*> persistent = _persistentModelsHolder.EnumerateModels();
    models.insert(models.end(), persistent.begin(), persistent.end());
    return models;
}

void* GameStateBase::FindOwnImplementer(const ProviderQuery& query) const {
    // The cached answers point into the own models, which is why Enable and Dispose clear the
    // cache together with _models.
    return _ownProviders.Find(query, _models, [](const OwnModel& own) { return own.model.get(); });
}

void* GameStateBase::FindImplementer(const ProviderQuery& query) const {
    if (void* own = FindOwnImplementer(query)) return own;
    return _persistentModelsHolder.FindImplementer(query);
}

std::vector<IModel*> GameStateBase::Models() const {
    std::vector<IModel*> models;
    models.reserve(_models.size());
    for (const OwnModel& own : _models) models.push_back(own.model.get());
    return models;
}

// Full once loading has run, even when the count check found models missing
// (it logs them): a missing model must not hold the loading screen forever.
float GameStateBase::GetProgress() const {
    const int total = GetTotalModelsCount();
    if (total == 0 || _isLoaded) return 1.0f;
    // A model counts from its registration in LoadModel, before its load has ended: with 12 models
    // declared and 3 registered this gives 0.25.
    return static_cast<float>(_models.size()) / static_cast<float>(total);
}

Brask::DataByGroups GameStateBase::GetDataUpdates() {
    std::vector<Brask::ISaveableDataSource*> sources;
    sources.reserve(_saveableModels.size());
    // These are pointers to the models' live data, so they hold only as long as the models do.
    for (ModelBase* model : _saveableModels) sources.push_back(&model->SaveableData());
    return Brask::DataByGroups::FromModels(sources);
}

bool GameStateBase::CollectSaveables(std::vector<Brask::ISaveableDataSource*>& sources) {
    // Appends to what the caller has already gathered; the vector is not cleared first.
    for (ModelBase* model : _saveableModels) sources.push_back(&model->SaveableData());
    return true;
}

// ---- enabling and loading ------------------------------------------------------

void GameStateBase::Enable() {
    // A dispose still pending from the last Disable would empty the models
    // about to be created: it runs now instead.
    if (_needToDispose || !_models.empty()) Dispose();
    // Set after the Dispose above and before the routine starts, so anything the routine or
    // OnEnabled triggers already sees an enabled state.
    _isEnabled = true;
    _models.clear();
    _modelIndex.clear();
    _ownProviders.Clear();
    StopLoading();
    // The models' creation, the first frames and the first save-all allocate
    // into pages no frame wrote before: they are faulted in now, in the switch's
    // frame, rather than in the frame that finishes loading.
    Engine::HeapWarmth::Warm(EnablingHeapBytes);
    _loadingRoutine = Game::StartRoutine(LoadModelsRoutine());
    OnEnabled();
}

void GameStateBase::StopLoading() {
    if (_loadingRoutine) Engine::StopRoutine(_loadingRoutine);
    // The emptied handle makes a second call do nothing.
    _loadingRoutine = Engine::RoutineHandle();
}

Engine::Routine GameStateBase::LoadModelsRoutine() {
    // The subscription catches persistent models that load from here on, and the loop below takes
    // those the holder already lists. A model met both ways is registered once, since
    // RegisterListeners skips known listeners. The id check keeps a second subscription from
    // replacing the first one's id, which could then no longer be released.
    if (!_persistentModelsHolder.IsLoaded() && _persistentModelLoadedId == 0) {
        _persistentModelLoadedId = _persistentModelsHolder.SubscribeModelLoaded(
            [this](IModel& model) { RegisterListeners(model, true); });
    }
    for (IModel* model : _persistentModelsHolder.EnumerateModels()) RegisterListeners(*model, true);

    // The state's own models come first; only then does the routine poll until the persistent
    // holder has loaded too. Both must be done before FinishLoading.
    co_yield CreateModelsAsync();

    while (!_persistentModelsHolder.IsLoaded()) co_yield nullptr;
    FinishLoading();
}

// Not a coroutine itself: it has no co_yield and just returns the routine of the model's Load. The
// checks, the registration and the subscriptions therefore run at the call, and both exceptions
// reach the caller directly, before anything has been stored.
Engine::Routine GameStateBase::LoadModel(std::type_index modelType, std::unique_ptr<IModel> model) {
    if (!model) throw std::invalid_argument("LoadModel: no model given for " + Brask::TypeExtensions::GetFullName(modelType));
    if (FindOwn(modelType) != nullptr)
        throw std::invalid_argument("LoadModel: a model is already registered under " +
                                    Brask::TypeExtensions::GetFullName(modelType));
    IModel* raw = model.get();
    // The size is taken before push_back, so it is the position the new model is about to get: 0
    // for the first, 1 for the second.
    _modelIndex.emplace(modelType, _models.size());
    _models.push_back(OwnModel{modelType, std::move(model)});
    OwnModel& own = _models.back();
    // Both subscriptions are made before Load is called, so an event raised early in loading is
    // not missed.
    own.loadedId = raw->SubscribeLoaded([this](IModel& loaded) { OnOwnModelLoaded(loaded); });
    own.dataLoadedId =
        raw->SubscribeDataLoaded([this](IModel& loaded, ModelDataBase& data) { OnOwnModelDataLoaded(loaded, data); });
    return raw->Load();
}

void GameStateBase::OnOwnModelLoaded(IModel& model) {
    for (OwnModel& own : _models) {
        if (own.model.get() != &model) continue;
        // The subscription serves one load only. The exchange zeroes the stored id before the
        // call, so Dispose and the destructor will not release it a second time.
        if (own.loadedId != 0) model.UnsubscribeLoaded(std::exchange(own.loadedId, 0));
        break;
    }
    // Own models enter the listener lists only here, once loaded, so the order of the lists
    // follows the order in which loads end.
    RegisterListeners(model, false);
}

void GameStateBase::OnOwnModelDataLoaded(IModel& model, ModelDataBase& data) {
    for (OwnModel& own : _models) {
        if (own.model.get() != &model) continue;
        if (own.dataLoadedId != 0) model.UnsubscribeDataLoaded(std::exchange(own.dataLoadedId, 0));
        break;
    }
    // Migration gets this state as its models holder, through which it can look up own and
    // persistent models alike.
    DataMigration::MigrateIfRequired(*this, data);
}

// Tests the model against each listener interface and adds it to every list that fits; one model
// may land in several. The persistent flag keeps models this state does not own out of its
// disposal list and exempts them from the scene revision.
void GameStateBase::RegisterListeners(IModel& model, bool persistent) {
    // The model's classes are read once; only an interface named among them is cast to.
    const std::vector<std::size_t> classes = Detail::ClassHashesOf(typeid(model));
    if (auto* update = CastIfNamed<IUpdateListener>(model, classes)) {
        const bool known = std::any_of(_updateListeners.begin(), _updateListeners.end(),
                                       [update](const UpdateEntry& entry) { return entry.listener == update; });
        if (!known)
            _updateListeners.push_back(UpdateEntry{update, update, &model,
                                                   CastIfNamed<IUpdateListenerNotPausable>(model, classes) != nullptr,
                                                   !persistent});
    }
    if (auto* late = CastIfNamed<ILateUpdateListener>(model, classes)) {
        const bool known = std::any_of(_lateUpdateListeners.begin(), _lateUpdateListeners.end(),
                                       [late](const LateUpdateEntry& entry) { return entry.listener == late; });
        if (!known)
            _lateUpdateListeners.push_back(
                LateUpdateEntry{late, CastIfNamed<IUpdateListenerNotPausable>(model, classes) != nullptr});
    }
    AddOnce(_onApplicationPauseListeners, CastIfNamed<IOnApplicationPauseListener>(model, classes));
    AddOnce(_onBeforeApplicationPauseListeners, CastIfNamed<IOnBeforeApplicationPauseListener>(model, classes));
    AddOnce(_onApplicationFocusListeners, CastIfNamed<IOnApplicationFocusListener>(model, classes));
    AddOnce(_onBeforeApplicationFocusListeners, CastIfNamed<IOnBeforeApplicationFocusListener>(model, classes));
    AddOnce(_onApplicationQuitListeners, CastIfNamed<IOnApplicationQuitListener>(model, classes));
    AddOnce(_onBeforeApplicationQuitListeners, CastIfNamed<IOnBeforeApplicationQuitListener>(model, classes));
    // The state disposes only what it owns; persistent models outlive it and serve the next state.
    if (!persistent) AddOnce(_disposableModels, CastIfNamed<Brask::IDisposable>(model, classes));
    // Models without saved data share the one Empty instance, so comparing addresses is enough to
    // leave them out of the saves.
    if (auto* base = CastIfNamed<ModelBase>(model, classes);
        base != nullptr && &base->SaveableData() != &ModelDataBase::Empty())
        AddOnce(_saveableModels, base);
}

void GameStateBase::FinishLoading() {
    UnsubscribePersistentModelLoaded();
    // Set before Loaded is raised, so its handlers and OnModelsLoaded find the state loaded and
    // its progress at 1. The scene revision also does nothing until this is true.
    _isLoaded = true;
    const int total = GetTotalModelsCount();
    // A mismatch is only logged, with the real number: 7 models registered against a declared 8
    // logs "Must be 7", and loading still finishes.
    if (static_cast<int>(_models.size()) != total) {
        Brask::BraskLogger::LogError("Wrong models count value returned by method GetTotalModelsCount() in " +
                                     Brask::TypeExtensions::GetFullName(typeid(*this)) + "." + "Must be " +
                                     std::to_string(_models.size()));
    }
    SubscribeSceneActivated();
    Loaded.Raise();
    OnModelsLoaded();
    // The state's first frames and its first save-all allocate what no frame
    // did before (up to about a megabyte in all): the room the enabling warmed
    // is topped up to that, faulting in only what the models' creation took.
    Engine::HeapWarmth::Warm(FirstFramesHeapBytes);
}

// ---- disabling and disposal ------------------------------------------------------

void GameStateBase::Disable() {
    SavingModel& saving = SavingModel::Instance();
    saving.InterruptAutoSave();
    _isEnabled = false;
    // The flag defers disposal because Disable may be called from a listener inside the walk.
    // Update honours it even though the state is no longer enabled, and Enable does so if it comes
    // first.
    if (!_updateListeners.empty()) _needToDispose = true;
    else Dispose();
    UnsubscribeSceneActivated();
    OnDisabled();
    saving.SaveAll();
}

void GameStateBase::Dispose() {
    StopLoading();
    for (Brask::IDisposable* disposable : _disposableModels) {
        // Caught per model, so that one failing dispose does not keep the remaining models from
        // theirs.
        try {
            disposable->Dispose();
        } catch (const std::exception& error) {
            Engine::Log::Error("Model dispose failed: " + Describe(error));
        }
    }
    for (OwnModel& own : _models) {
        if (own.loadedId != 0) own.model->UnsubscribeLoaded(std::exchange(own.loadedId, 0));
        if (own.dataLoadedId != 0) own.model->UnsubscribeDataLoaded(std::exchange(own.dataLoadedId, 0));
        // The model is moved, not destroyed, as its own method may be what led here. Update frees
        // it later.
        _disposedModels.push_back(std::move(own.model));
    }
    UnsubscribePersistentModelLoaded();
    UnsubscribeSceneActivated();
    _models.clear();
    _modelIndex.clear();
    _ownProviders.Clear();
    _disposableModels.clear();
    _saveableModels.clear();
    // Emptying the lists also ends a walk in progress: the loops compare their index with the
    // current size before each step, so after this clear none reads a further entry.
    _updateListeners.clear();
    _lateUpdateListeners.clear();
    _onApplicationFocusListeners.clear();
    _onBeforeApplicationFocusListeners.clear();
    _onApplicationPauseListeners.clear();
    _onBeforeApplicationPauseListeners.clear();
    _onBeforeApplicationQuitListeners.clear();
    _onApplicationQuitListeners.clear();
    _compactPending = false;
    _needToDispose = false;
    _isLoaded = false;
}

// ---- per frame ---------------------------------------------------------------------

void GameStateBase::Update() {
    // Runs before the pending disposal below, so models disposed in this call survive until a
    // later one. At a depth above 0 a listener is still running, and nothing is freed.
    if (_walkDepth == 0 && !_disposedModels.empty()) _disposedModels.clear();
    if (!_isEnabled && !_needToDispose) return;
    if (_needToDispose) Dispose();
    {
        // The inner scope ends the guard before the compaction check, which would otherwise see a
        // depth of at least 1 and never compact.
        WalkGuard walk(_walkDepth);
        const bool paused = Game::IsPaused();
        // A periodic save-all's document waits a frame for the file writer
        // (the coordinator's next update); a pause must not hold it longer.
        if (paused && SavingModel::HasInstance()) SavingModel::Instance().FlushPendingWrite();
        // The entry is read before the call only: an update may add listeners.
        for (size_t i = 0; i < _updateListeners.size(); ++i) {
            const UpdateEntry& entry = _updateListeners[i];
            IUpdateListener* listener = entry.listener;
            // Null marks an entry that the scene revision dropped and CompactListeners has not
            // removed yet.
            if (listener == nullptr || !listener->WantsUpdates()) continue;
            if (paused && !entry.notPausable) continue;
            // Persistent models may be registered while still loading; they are passed over until
            // they have loaded.
            if (!entry.loaded->IsLoaded()) continue;
            listener->Update();
        }
    }
    if (_walkDepth == 0 && _compactPending) CompactListeners();
    // Enabled is tested again because a listener may have disabled the state during the walk. The
    // function pointer is null when no tests are hooked in.
    if (_isEnabled && InteractionTests::PerformRequestedTests != nullptr) InteractionTests::PerformRequestedTests();
}

void GameStateBase::LateUpdate() {
    if (!_isEnabled) return;
    WalkGuard walk(_walkDepth);
    const bool paused = Game::IsPaused();
    for (size_t i = 0; i < _lateUpdateListeners.size(); ++i) {
        // Copied, since the call below may add listeners and reallocate the vector, or clear it by
        // a dispose.
        const LateUpdateEntry entry = _lateUpdateListeners[i];
        if (paused && !entry.notPausable) continue;
        if (!entry.listener->IsLoaded()) continue;
        entry.listener->LateUpdate();
    }
}

void GameStateBase::OnApplicationPause(bool pause) {
    WalkGuard walk(_walkDepth);
    // Two full rounds: every "before" listener has been told before the first plain one hears of
    // the pause. Focus and quit keep the same order.
    for (size_t i = 0; i < _onBeforeApplicationPauseListeners.size(); ++i)
        _onBeforeApplicationPauseListeners[i]->OnBeforeApplicationPause(pause);
    for (size_t i = 0; i < _onApplicationPauseListeners.size(); ++i)
        _onApplicationPauseListeners[i]->OnApplicationPause(pause);
}

void GameStateBase::OnApplicationFocus(bool focus) {
    WalkGuard walk(_walkDepth);
    for (size_t i = 0; i < _onBeforeApplicationFocusListeners.size(); ++i)
        _onBeforeApplicationFocusListeners[i]->OnBeforeApplicationFocus(focus);
    for (size_t i = 0; i < _onApplicationFocusListeners.size(); ++i)
        _onApplicationFocusListeners[i]->OnApplicationFocus(focus);
}

void GameStateBase::OnApplicationQuit() {
    for (IModel* model : _persistentModelsHolder.EnumerateModels()) {
        // Closing starts ahead of all quit listeners, and the first model that offers it ends the
        // search.
        if (auto* closer = dynamic_cast<IRealtimeSocketCloser*>(model)) {
            closer->StartClosingSocket();
            break;
        }
    }
    WalkGuard walk(_walkDepth);
    for (size_t i = 0; i < _onBeforeApplicationQuitListeners.size(); ++i)
        _onBeforeApplicationQuitListeners[i]->OnBeforeApplicationQuit();
    for (size_t i = 0; i < _onApplicationQuitListeners.size(); ++i) _onApplicationQuitListeners[i]->OnApplicationQuit();
}

// ---- scene activation ----------------------------------------------------------------

void GameStateBase::SubscribeSceneActivated() {
    // Makes a repeated call harmless; a second subscription would overwrite the only id that can
    // release the first.
    if (_sceneActivatedId != 0) return;
    _sceneActivatedId = SceneActivation::Subscribe(*this, [this](Scene scene) { DoUpdateListenersRevision(scene); });
}

void GameStateBase::UnsubscribeSceneActivated() {
    if (_sceneActivatedId == 0) return;
    SceneActivation::Unsubscribe(*this, std::exchange(_sceneActivatedId, 0));
}

// Drops the own update listeners whose model requires another scene than the one activated.
// Late-update and application listeners are not touched. A dropped model is not registered again
// until the state is next enabled, because own models register only on their load event.
void GameStateBase::DoUpdateListenersRevision(Scene scene) {
    if (!_isLoaded || !_isEnabled) return;
    // An own model without a scene of its own keeps updating whatever scene
    // the state requires: the story state's task chain polls through it.
    for (UpdateEntry& entry : _updateListeners) {
        if (entry.listener == nullptr || !entry.own) continue;
        const Scene required = entry.model->RequiredScene();
        if (required == Scene::None || required == scene) continue;
        // Nulled instead of erased: a listener may have activated the scene from within Update's
        // walk, and erasing would shift the entries so that the walk skips one.
        entry.listener = nullptr;
        _compactPending = true;
    }
    // During a walk this is left to the end of an outermost Update; LateUpdate does not compact by
    // itself.
    if (_walkDepth == 0 && _compactPending) CompactListeners();
}

void GameStateBase::CompactListeners() {
    // remove_if keeps the remaining listeners in their order, so the update order does not change.
    _updateListeners.erase(std::remove_if(_updateListeners.begin(), _updateListeners.end(),
                                          [](const UpdateEntry& entry) { return entry.listener == nullptr; }),
                           _updateListeners.end());
    _compactPending = false;
}

void GameStateBase::UnsubscribePersistentModelLoaded() {
    if (_persistentModelLoadedId == 0) return;
    _persistentModelsHolder.UnsubscribeModelLoaded(std::exchange(_persistentModelLoadedId, 0));
}

}  // namespace Tundralis
