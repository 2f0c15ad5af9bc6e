/*
 * Sets the contract between whoever requests scene loads and the code that carries them out. A
 * caller starts a load, may release its activation later by scene, and learns of completion
 * through the finalizer rather than from a return value.
 */
#pragma once

#include <memory>

#include "framework/AsyncOperationProgressProvider.h"
#include "framework/IDisposable.h"
#include "spine/scenes/ISceneLoadingFinalizer.h"
#include "spine/scenes/Scene.h"

namespace Tundralis {

// How scenes are loaded and unloaded; reports each completed operation to
// its finalizer.
class SceneLoadingStrategy : public Brask::IDisposable {
public:
    explicit SceneLoadingStrategy(ISceneLoadingFinalizer& sceneLoadingFinalizer)
        : SceneLoadingFinalizer(sceneLoadingFinalizer) {}
    ~SceneLoadingStrategy() override = default;
    SceneLoadingStrategy(const SceneLoadingStrategy&) = delete;
    SceneLoadingStrategy& operator=(const SceneLoadingStrategy&) = delete;

    void Dispose() override = 0;
    virtual std::shared_ptr<Brask::AsyncOperationProgressProvider> LoadScene(Scene scene,
                                                                             bool allowSceneActivation) = 0;
    virtual void UnloadScene(Scene scene) = 0;
    virtual void AllowSceneActivation(Scene scene) = 0;

protected:
    // Held by reference and not owned: the finalizer must outlive the strategy or be detached from
    // it through Dispose.
    ISceneLoadingFinalizer& SceneLoadingFinalizer;
};

}  // namespace Tundralis
