#pragma once

#include <memory>
#include <vector>

#include "platform/core/AsyncOperation.h"
#include "platform/core/Event.h"
#include "spine/scenes/SceneLoadingStrategy.h"

namespace Tundralis {

// Additive loads by the scene's member name, unloads by name; each running
// engine operation is recorded with its scene until it completes.
class SceneDefaultLoadingStrategy final : public SceneLoadingStrategy {
public:
    explicit SceneDefaultLoadingStrategy(ISceneLoadingFinalizer& sceneLoadingFinalizer);
    ~SceneDefaultLoadingStrategy() override;

    // Detaches from every recorded operation: later completions finalize nothing.
    void Dispose() override;
    std::shared_ptr<Brask::AsyncOperationProgressProvider> LoadScene(Scene scene, bool allowSceneActivation) override;
    void UnloadScene(Scene scene) override;
    // The first recorded load of the scene may activate; nothing when none is recorded.
    void AllowSceneActivation(Scene scene) override;

    size_t PendingLoadCount() const { return _loadingOperations.size(); }
    size_t PendingUnloadCount() const { return _unloadingOperations.size(); }

private:
    struct RecordedOperation {
        std::shared_ptr<Engine::AsyncOperation> operation;
        Scene scene;
        Engine::SubscriptionId completedHandler;
    };

    void OnLoadCompleted(Engine::AsyncOperation& operation);
    void OnUnloadCompleted(Engine::AsyncOperation& operation);
    // Detaches the handler and forgets the operation; false when it was not recorded.
    static bool Forget(std::vector<RecordedOperation>& operations, const Engine::AsyncOperation& operation,
                       Scene& scene);

    std::vector<RecordedOperation> _loadingOperations;
    std::vector<RecordedOperation> _unloadingOperations;
};

}  // namespace Tundralis
