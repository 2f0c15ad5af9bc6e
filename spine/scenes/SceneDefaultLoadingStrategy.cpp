/*
 * Runs scene loads and unloads as engine operations and passes their completion on to the
 * finalizer. Each start subscribes a handler and records the operation with its scene; the handler
 * then uses Forget to find the scene again and drop the record. The two lists are the only state,
 * and an operation that is no longer in its list finalizes nothing.
 */
#include "spine/scenes/SceneDefaultLoadingStrategy.h"

#include <algorithm>
#include <string>

#include "platform/core/Runtime.h"

namespace Tundralis {

SceneDefaultLoadingStrategy::SceneDefaultLoadingStrategy(ISceneLoadingFinalizer& sceneLoadingFinalizer)
    : SceneLoadingStrategy(sceneLoadingFinalizer) {}

SceneDefaultLoadingStrategy::~SceneDefaultLoadingStrategy() { Dispose(); }

// The handlers capture `this`, so they must be detached before the object dies; the destructor
// calls this for that reason. A second call finds both lists empty and does nothing.
void SceneDefaultLoadingStrategy::Dispose() {
    for (auto* operations : {&_loadingOperations, &_unloadingOperations}) {
        for (const auto& recorded : *operations) recorded.operation->Completed.Unsubscribe(recorded.completedHandler);
        operations->clear();
    }
}

std::shared_ptr<Brask::AsyncOperationProgressProvider> SceneDefaultLoadingStrategy::LoadScene(
    Scene scene, bool allowSceneActivation) {
    std::shared_ptr<Engine::AsyncOperation> operation =
        Engine::Runtime::Current().LoadSceneAsync(SceneName(scene), Engine::LoadSceneMode::Additive);
    const Engine::SubscriptionId handler =
        operation->Completed.Subscribe([this](Engine::AsyncOperation& completed) { OnLoadCompleted(completed); });
    operation->SetAllowSceneActivation(allowSceneActivation);
    // The record shares ownership with the returned progress provider, so the load can still be
    // looked up if the caller drops the provider. OnLoadCompleted ignores an operation that is not
    // recorded here.
    _loadingOperations.push_back({operation, scene, handler});
    return std::make_shared<Brask::AsyncOperationProgressProvider>(std::move(operation));
}

void SceneDefaultLoadingStrategy::UnloadScene(Scene scene) {
    std::shared_ptr<Engine::AsyncOperation> operation = Engine::Runtime::Current().UnloadSceneAsync(SceneName(scene));
    const Engine::SubscriptionId handler =
        operation->Completed.Subscribe([this](Engine::AsyncOperation& completed) { OnUnloadCompleted(completed); });
    _unloadingOperations.push_back({std::move(operation), scene, handler});
}

void SceneDefaultLoadingStrategy::AllowSceneActivation(Scene scene) {
    // With two loads of one scene pending, repeated calls reach the same first record until that
    // load completes and is forgotten.
    auto it = std::find_if(_loadingOperations.begin(), _loadingOperations.end(),
                           [scene](const RecordedOperation& recorded) { return recorded.scene == scene; });
    if (it != _loadingOperations.end()) it->operation->SetAllowSceneActivation(true);
}

// Matches by the operation's address rather than by scene, which keeps two loads of the same scene
// apart. The scene is copied out before the erase, which invalidates the iterator.
bool SceneDefaultLoadingStrategy::Forget(std::vector<RecordedOperation>& operations,
                                         const Engine::AsyncOperation& operation, Scene& scene) {
    auto it = std::find_if(operations.begin(), operations.end(), [&operation](const RecordedOperation& recorded) {
        return recorded.operation.get() == &operation;
    });
    if (it == operations.end()) return false;
    scene = it->scene;
    it->operation->Completed.Unsubscribe(it->completedHandler);
    operations.erase(it);
    return true;
}

// The record is gone before the finalizer runs, so code reacting to the finished load no longer
// sees it in PendingLoadCount and may start another load without disturbing a search in the list.
void SceneDefaultLoadingStrategy::OnLoadCompleted(Engine::AsyncOperation& operation) {
    Scene scene = Scene::None;
    if (!Forget(_loadingOperations, operation, scene)) return;
    // A document that failed to build left no scene to activate (the engine logged why).
    if (operation.Failed()) return;
    SceneLoadingFinalizer.FinalizeLoading(scene);
}

// Finalizes whatever the outcome of the operation; unlike a load, an unload is not checked for
// failure.
void SceneDefaultLoadingStrategy::OnUnloadCompleted(Engine::AsyncOperation& operation) {
    Scene scene = Scene::None;
    if (!Forget(_unloadingOperations, operation, scene)) return;
    SceneLoadingFinalizer.FinalizeUnloading(scene);
}

}  // namespace Tundralis
