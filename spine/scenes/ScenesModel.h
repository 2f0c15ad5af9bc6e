#pragma once

#include <memory>
#include <string>
#include <typeinfo>
#include <unordered_set>

#include "framework/IDisposable.h"
#include "framework/IProgressProvider.h"
#include "platform/core/Event.h"
#include "platform/core/Object.h"
#include "spine/models/ModelBase.h"
#include "spine/scenes/ISceneLoadingFinalizer.h"
#include "spine/scenes/Scene.h"
#include "spine/scenes/SceneContext.h"
#include "spine/scenes/SceneLoadingStrategy.h"

namespace Engine {
class Scene;
}

namespace Tundralis {

class ScenesSettings;

// Every scene load and unload goes through here: scenes load additively by
// their member name, with activation held back when asked; a completed load
// becomes the active scene, whose context object is kept as
// ActiveSceneContext. The current scene follows the engine's active scene,
// whoever changed it. Persistent, loaded synchronously; no saved data.
class ScenesModel : public ModelBase, public Brask::IDisposable, public ISceneLoadingFinalizer {
public:
    explicit ScenesModel(ScenesSettings* sceneSettings);
    ~ScenesModel() override;

    Engine::Event<Scene> SceneActivated;
    Engine::Event<Scene> SceneLoadingStarted;
    Engine::Event<Scene> SceneLoaded;
    Engine::Event<Scene> SceneUnloaded;

    // The active scene; PersistentScene until the first activation.
    Scene CurrentScene() const { return _currentScene; }
    void SetCurrentScene(Scene scene) { _currentScene = scene; }
    // The context of the active scene, or null.
    SceneContext* ActiveSceneContext() const { return _activeSceneContext.Get(); }
    void SetActiveSceneContext(SceneContext* context) { _activeSceneContext = context; }

    // Starts the load, then raises SceneLoadingStarted.
    std::shared_ptr<Brask::IProgressProvider> LoadScene(Scene scene, bool allowSceneActivation);
    void UnloadScene(Scene scene);
    // Lets a load held back go on to activate; nothing when none is pending.
    void AllowSceneActivation(Scene scene);
    // Loaded and not unloaded since (false inside the handlers of its own load).
    bool IsSceneLoaded(Scene scene) const { return _loadedScenes.count(scene) != 0; }

    // The active context as a T; null when there is none, it is destroyed or
    // of another class, reported unless silently.
    template <typename T>
    T* TryGetActiveSceneContext(bool silently) const {
        SceneContext* context = _activeSceneContext.IsUsable() ? _activeSceneContext.Get() : nullptr;
        T* typed = dynamic_cast<T*>(context);
        if (typed == nullptr && !silently) ReportContextCastError(typeid(T));
        return typed;
    }

    SceneLoadingStrategy& GetLoadingStrategy(Scene scene);
    ScenesSettings* SceneSettings() const { return _sceneSettings; }

    void FinalizeLoading(Scene scene) override;
    void FinalizeUnloading(Scene scene) override;
    // Disposes the strategy and stops following the engine's active scene.
    void Dispose() override;

private:
    void OnActiveSceneChanged(Engine::Scene* current);
    void UpdateActiveSceneController(Engine::Scene& scene);
    void ReportContextCastError(const std::type_info& type) const;

    ScenesSettings* _sceneSettings;
    Scene _currentScene = Scene::PersistentScene;
    Engine::Ref<SceneContext> _activeSceneContext;
    std::unordered_set<Scene> _loadedScenes;
    std::unique_ptr<SceneLoadingStrategy> _defaultLoadingStrategy;
    Engine::Subscription _activeSceneChanged;
    bool _disposed = false;
};

}  // namespace Tundralis
