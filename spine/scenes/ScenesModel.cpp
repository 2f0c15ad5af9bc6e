/*
 * Starts scene loads and unloads through a strategy and turns their completion into events, the
 * set of loaded scenes and the engine's active scene. A finished load returns through
 * FinalizeLoading, which asks the engine to activate the scene; the engine's active-scene event
 * then leads to OnActiveSceneChanged, which updates the context and the current scene. Activations
 * made elsewhere take that same last step.
 */
#include "spine/scenes/ScenesModel.h"

#include <string>
#include <vector>

#include "framework/TextFormat.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Runtime.h"
#include "platform/core/Scene.h"
#include "spine/scenes/SceneDefaultLoadingStrategy.h"

namespace Tundralis {

// The strategy receives `*this` while the model is still being built, so its constructor may only
// store the reference.
ScenesModel::ScenesModel(ScenesSettings* sceneSettings)
    : _sceneSettings(sceneSettings),
      _defaultLoadingStrategy(std::make_unique<SceneDefaultLoadingStrategy>(*this)),
      _activeSceneChanged(Engine::Runtime::Current().ActiveSceneChanged,
                          [this](Engine::Scene*, Engine::Scene* current) { OnActiveSceneChanged(current); }) {}

ScenesModel::~ScenesModel() { Dispose(); }

std::shared_ptr<Brask::IProgressProvider> ScenesModel::LoadScene(Scene scene, bool allowSceneActivation) {
    // The load is started before the event is raised, so a handler of SceneLoadingStarted can
    // already address it through AllowSceneActivation.
    std::shared_ptr<Brask::IProgressProvider> progress =
        GetLoadingStrategy(scene).LoadScene(scene, allowSceneActivation);
    SceneLoadingStarted.Raise(scene);
    return progress;
}

void ScenesModel::UnloadScene(Scene scene) { GetLoadingStrategy(scene).UnloadScene(scene); }

void ScenesModel::AllowSceneActivation(Scene scene) { GetLoadingStrategy(scene).AllowSceneActivation(scene); }

SceneLoadingStrategy& ScenesModel::GetLoadingStrategy(Scene) { return *_defaultLoadingStrategy; }

// The order is visible to listeners: SceneLoaded is raised before the scene is made active, and
// the scene joins the loaded set last, even when the engine finds no scene of that name.
void ScenesModel::FinalizeLoading(Scene scene) {
    SceneLoaded.Raise(scene);
    Engine::Runtime& runtime = Engine::Runtime::Current();
    // The engine's notification runs the active-scene update.
    if (Engine::Scene* loaded = runtime.GetSceneByName(SceneName(scene))) runtime.SetActiveScene(loaded);
    else Engine::Log::Error("Scene " + SceneText(scene) + " finished loading but is not loaded.");
    _loadedScenes.insert(scene);
}

// IsSceneLoaded still answers true inside the SceneUnloaded handlers, because the erase follows
// the event.
void ScenesModel::FinalizeUnloading(Scene scene) {
    SceneUnloaded.Raise(scene);
    _loadedScenes.erase(scene);
}

void ScenesModel::Dispose() {
    // The destructor calls Dispose again after an explicit call.
    if (_disposed) return;
    _disposed = true;
    _defaultLoadingStrategy->Dispose();
    _activeSceneChanged.Reset();
}

// The context is replaced before SceneActivated is raised, so handlers see the new scene's
// context. A null scene leaves the context as it was and counts as PersistentScene.
void ScenesModel::OnActiveSceneChanged(Engine::Scene* current) {
    if (current != nullptr) UpdateActiveSceneController(*current);
    // A scene that is no member (a reload's transit scene, say) counts as the persistent one.
    Scene scene = Scene::PersistentScene;
    if (current == nullptr || !TryParseScene(current->GetName(), scene)) scene = Scene::PersistentScene;
    _currentScene = scene;
    SceneActivated.Raise(scene);
}

void ScenesModel::UpdateActiveSceneController(Engine::Scene& scene) {
    const auto& roots = scene.RootObjects();
    if (roots.empty()) return;
    // The first root carrying a context wins, whatever its position among the roots.
    for (const auto& root : roots) {
        if (auto* context = root->GetComponent<SceneContext>()) {
            _activeSceneContext = context;
            return;
        }
    }
    // No root has a context: the previous reference stays, and the first root's name, its
    // component count and the number of roots are logged to help find the faulty scene.
    const Engine::GameObject& first = *roots.front();
    Engine::Log::Error(first.GetName(), &first);
    Engine::Log::Error(std::to_string(first.Components().size()), &first);
    Engine::Log::Error(std::to_string(roots.size()));
    Engine::Log::Error(
        "SceneModel.UpdateActiveSceneController() error: SceneContext must be first object on scene " +
        scene.GetName());
}

void ScenesModel::ReportContextCastError(const std::type_info& type) const {
    const SceneContext* context = _activeSceneContext.Get();
    std::string typeName = Engine::TypeRegistry::Global().NameOf(type);
    // A class absent from the registry is reported by its type_info name, whose spelling depends
    // on the compiler.
    if (typeName.empty()) typeName = type.name();
    Engine::Log::Error(Brask::TextFormat::Format("Can't cast active scene context {0} to {1}",
                                                 context ? context->GetName() : std::string("null"), typeName));
}

}  // namespace Tundralis
