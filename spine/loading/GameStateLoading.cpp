/*
 * Holds back the start of loading until a window, a GameLoadingModel and a GlobalProgressModel are
 * all available. Models already held and models reported later both go through HandleModelLoaded,
 * whose two branches end in TryStart, so the window and the loading model may arrive in either
 * order. CreateModelsAsync loads the scene and OnDisabled unloads it, while the subscription made
 * in OnEnabled lasts until Dispose.
 */
#include "spine/loading/GameStateLoading.h"

#include "spine/loading/GameLoadingModel.h"
#include "spine/loading/IGameLoadingWindow.h"
#include "spine/loading/ILoadingWindowPresenter.h"
#include "spine/progress/GlobalProgressModel.h"
#include "spine/root/IPersistentModelsHolder.h"
#include "spine/scenes/ScenesModel.h"

namespace Tundralis {

GameStateLoading::GameStateLoading(IPersistentModelsHolder& persistentModels)
    : GameStateBase(persistentModels), _persistentModels(persistentModels) {}

GameStateLoading::~GameStateLoading() = default;

void GameStateLoading::OnEnabled() {
    // Id 0 means not subscribed, so enabling the state again before Dispose adds no second
    // handler.
    if (_modelLoadedId == 0)
        _modelLoadedId = _persistentModels.SubscribeModelLoaded([this](IModel& model) { HandleModelLoaded(model); });

    // The models registered before the state was enabled, in the order the start needs them.
    for (IModel* model : _persistentModels.EnumerateModels()) {
        if (dynamic_cast<ILoadingWindowPresenter*>(model) != nullptr) HandleModelLoaded(*model);
    }
    // True marks a missing model as expected here; the subscription above reports it once it is
    // loaded.
    if (GameLoadingModel* loading = _persistentModels.Get<GameLoadingModel>(true)) HandleModelLoaded(*loading);
}

void GameStateLoading::HandleModelLoaded(IModel& model) {
    if (auto* uiModel = dynamic_cast<ILoadingWindowPresenter*>(&model)) {
        // The window is known only inside the callback, so the start is tried there and not after
        // this call.
        uiModel->ShowGameLoadingWindow([this](IGameLoadingWindow& window) {
            _gameLoadingWindow = &window;
            TryStart();
        });
        return;
    }
    if (dynamic_cast<GameLoadingModel*>(&model) != nullptr) TryStart();
}

void GameStateLoading::TryStart() {
    // HasModel is asked first because the plain Get below would report a missing model.
    if (_gameLoadingWindow == nullptr || !_persistentModels.HasModel<GameLoadingModel>()) return;
    GameLoadingModel* loading = _persistentModels.Get<GameLoadingModel>();
    GlobalProgressModel* progress = _persistentModels.Get<GlobalProgressModel>();
    // Loading happens once per run, however often both become ready.
    if (loading == nullptr || progress == nullptr || loading->IsLoadingStarted()) return;
    _gameLoadingWindow->Init(*loading);
    loading->StartLoading(progress->CurrentScene());
}

Engine::Routine GameStateLoading::CreateModelsAsync() {
    // The cameras model is registered in the same step as the scenes model,
    // so once this one is there both are.
    while (!_persistentModels.HasModel<ScenesModel>()) co_yield nullptr;
    _persistentModels.Get<ScenesModel>()->LoadScene(Scene::GameLoadingScene, true);
}

void GameStateLoading::OnDisabled() {
    if (ScenesModel* scenes = _persistentModels.Get<ScenesModel>(true)) scenes->UnloadScene(Scene::GameLoadingScene);
}

void GameStateLoading::Dispose() {
    GameStateBase::Dispose();
    // The handler captures this state, so it must not outlive it; the zeroed id makes a second
    // Dispose skip this step.
    if (_modelLoadedId != 0) _persistentModels.UnsubscribeModelLoaded(_modelLoadedId);
    _modelLoadedId = 0;
}

}  // namespace Tundralis
