#include "framework/reload/GameReloader.h"

#include <string>
#include <utility>
#include <vector>

#include "framework/reload/IAudioMixerControl.h"
#include "framework/reload/RoutineStarter.h"
#include "platform/async/Routine.h"
#include "platform/core/Runtime.h"
#include "platform/core/Scene.h"
#include "platform/services/GarbageCollector.h"
#include "platform/services/UnusedAssets.h"
#include "platform/tween/Tweens.h"

namespace Brask {

struct GameReloader::State : std::enable_shared_from_this<GameReloader::State> {
    std::function<void()> releaseTrackedAssets;
    Engine::Runtime* runtime = nullptr;
    bool isReloadingInProgress = false;
    Engine::SubscriptionId sceneUnloadedId = 0;
    Engine::SubscriptionId sceneLoadedId = 0;

    void SubscribeSceneUnloaded() {
        if (sceneUnloadedId != 0) return;
        // The handler holds the state: the reload outlives the reloader's owner.
        std::shared_ptr<State> self = shared_from_this();
        sceneUnloadedId = runtime->SceneUnloaded.Subscribe([self](const std::string&) { self->CheckCompletion(); });
    }

    void UnsubscribeSceneUnloaded() {
        if (sceneUnloadedId == 0) return;
        runtime->SceneUnloaded.Unsubscribe(std::exchange(sceneUnloadedId, 0));
    }

    void UnsubscribeSceneLoaded() {
        if (sceneLoadedId == 0) return;
        runtime->SceneLoaded.Unsubscribe(std::exchange(sceneLoadedId, 0));
    }

    void CheckCompletion() {
        if (runtime->Scenes().size() > 1) return;
        UnsubscribeSceneUnloaded();
        UnsubscribeSceneLoaded();
        std::shared_ptr<State> self = shared_from_this();
        sceneLoadedId = runtime->SceneLoaded.Subscribe([self](Engine::Scene& scene) { self->OnSceneLoaded(scene); });
        // As the only scene, as at a cold start: the reloading scene goes
        // before the persistent scene's objects start, so the persistent scene
        // is the active one while they do. Loaded beside it, their objects
        // would start under the reloading scene (what they make without a
        // parent would go with it) and the active scene would change under
        // the new game once it went.
        runtime->LoadSceneAsync(PersistentSceneName, Engine::LoadSceneMode::Single);
    }

    void OnSceneLoaded(Engine::Scene& scene) {
        if (scene.GetName() != PersistentSceneName) return;
        UnsubscribeSceneLoaded();
        if (runtime->GetSceneByName(GameReloadingSceneName) != nullptr) runtime->UnloadSceneAsync(GameReloadingSceneName);
        isReloadingInProgress = false;
    }
};

GameReloader::GameReloader(std::function<void()> releaseTrackedAssets) : _state(std::make_shared<State>()) {
    _state->releaseTrackedAssets = std::move(releaseTrackedAssets);
}

GameReloader::~GameReloader() {
    // A reload under way holds its state through its handlers and routine.
    if (!_state->isReloadingInProgress) Dispose();
}

bool GameReloader::IsReloadingInProgress() const { return _state->isReloadingInProgress; }

void GameReloader::Start() {
    if (_state->isReloadingInProgress) return;
    if (_mixerControl != nullptr) {
        _mixerControl->AdjustAnyMixerParam(SoundsMuffleParameter, MuffleOffValue, {}, {}, 0.0f);
        _mixerControl->AdjustAnyMixerParam(MusicMuffleParameter, MuffleOffValue, {}, {}, 0.0f);
    }
    _state->runtime = &Engine::Runtime::Current();
    _state->isReloadingInProgress = true;
    ReloadingStarted.Raise();
    if (_state->releaseTrackedAssets) _state->releaseTrackedAssets();
    Engine::Tweens::KillAll(false);
    Engine::UnusedAssets::UnloadAsync();
    Engine::GarbageCollector::Collect();
    _state->runtime->LoadSceneAsync(GameReloadingSceneName, Engine::LoadSceneMode::Single);
    RoutineStarter::StartRoutine(UnloadRoutine(_state));
}

void GameReloader::Dispose() {
    if (_state->isReloadingInProgress || _state->runtime == nullptr) return;
    _state->UnsubscribeSceneLoaded();
    _state->UnsubscribeSceneUnloaded();
    _state->isReloadingInProgress = false;
}

Engine::Routine GameReloader::UnloadRoutine(std::shared_ptr<State> state) {
    co_yield nullptr;
    state->SubscribeSceneUnloaded();
    std::vector<std::string> others;
    for (const auto& scene : state->runtime->Scenes())
        if (scene->GetName() != GameReloader::GameReloadingSceneName) others.push_back(scene->GetName());
    for (const std::string& name : others) state->runtime->UnloadSceneAsync(name);
    state->CheckCompletion();
}

}  // namespace Brask
