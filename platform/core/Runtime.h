#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "platform/core/AsyncOperation.h"
#include "platform/core/Event.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/core/TypeRegistry.h"

namespace Engine {

class Template;
class BuildContext;
class ContentError;

// Points of the frame where other engine areas (routines, tasks, tweens,
// input, UI) plug in.
enum class FramePhase {
    BeforeUpdate = 0,    // after scene activation, before Start and Update
    AfterUpdate = 1,     // routines, task continuations, tweens
    AfterLateUpdate = 2, // after LateUpdate, before freeing destroyed objects
    EndOfFrame = 3,      // after destroyed objects are freed
};

using FrameHookId = std::uint64_t;

// The engine's world: loaded scenes, every live component and the frame loop.
// One runtime is current at a time (the host's or a test's).
class Runtime {
public:
    explicit Runtime(std::filesystem::path contentRoot, TypeRegistry& types = TypeRegistry::Global());
    ~Runtime();
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;

    static Runtime& Current();
    static Runtime* TryCurrent();

    const std::filesystem::path& ContentRoot() const { return _contentRoot; }
    TypeRegistry& Types() { return _types; }

    // One frame: time, scene activation, BeforeUpdate hooks, Start, Update,
    // AfterUpdate hooks, LateUpdate, AfterLateUpdate hooks, freeing of
    // destroyed objects, EndOfFrame hooks.
    void Step(float unscaledDelta);

    void SendApplicationFocus(bool hasFocus);
    void SendApplicationPause(bool paused);
    void SendApplicationQuit();

    // Scenes
    Scene& CreateScene(std::string name);
    // Reads and activates at once; throws ContentError on a bad document.
    Scene& LoadScene(std::string_view name, LoadSceneMode mode = LoadSceneMode::Single);
    std::shared_ptr<AsyncOperation> LoadSceneAsync(std::string_view name,
                                                   LoadSceneMode mode = LoadSceneMode::Additive);
    std::shared_ptr<AsyncOperation> UnloadSceneAsync(std::string_view name);
    Scene* GetActiveScene() const { return _activeScene; }
    bool SetActiveScene(Scene* scene);
    Scene* GetSceneByName(std::string_view name) const;
    const std::vector<std::unique_ptr<Scene>>& Scenes() const { return _scenes; }
    // Objects kept across single-mode loads live here.
    Scene& PersistentScene();
    void DontDestroyOnLoad(GameObject* object);

    Event<Scene*, Scene*> ActiveSceneChanged;  // (previous, current)
    Event<Scene&> SceneLoaded;
    Event<const std::string&> SceneUnloaded;
    // Content that failed to load or build: a scene or template document, an
    // asset of the catalogue, a built-in resource or a data file (the error
    // names the file and the field); whoever asked for it still gets its
    // failure as before.
    Event<const ContentError&> ContentFailed;
    // For content read outside the loaders: logs the error and raises ContentFailed.
    void ReportContentFailure(const ContentError& error);

    // Objects
    const Template& LoadTemplate(std::string_view name);  // cached; throws ContentError
    GameObject* Instantiate(const Template& original, Transform* parent = nullptr);
    void Destroy(Object* object);
    // Every live component of type T in the loaded scenes, depth first.
    template <typename T>
    std::vector<T*> FindObjectsOfType(bool includeInactive = false) const {
        std::vector<T*> found;
        ForEachRoot([&](GameObject& root) { root.GetComponentsInChildren(found, includeInactive); });
        return found;
    }
    // The same into a list the caller keeps (emptied first), for per-frame lookups.
    template <typename T>
    void FindObjectsOfType(std::vector<T*>& found, bool includeInactive = false) const {
        found.clear();
        ForEachRoot([&](GameObject& root) { root.GetComponentsInChildren(found, includeInactive); });
    }
    // "Root/Child" in any loaded scene (the persistent scene last).
    GameObject* FindByPath(std::string_view path) const;

    FrameHookId AddFrameHook(FramePhase phase, std::function<void()> hook);
    void RemoveFrameHook(FrameHookId id);

    size_t LiveComponentCount() const { return _frameList.size() - _emptySlots; }

    // Runs a component callback, logging what escapes it (the frame goes on).
    template <typename F>
    void Invoke(Component* component, const char* callback, F&& call);

private:
    friend class GameObject;
    friend class Component;
    friend class BuildContext;

    void Register(Component* component);
    void Unregister(Component* component);
    // Runs one of the two frame callbacks over its list; a component whose
    // type turned out not to override it leaves the list.
    // One bit per slot of a frame list, set while the component there is
    // running and has started, and one bit per word of those telling whether
    // any of its bits is set. A pass walks the set slots as a dense list, read
    // again from the bits only after a change: a steady frame visits just the
    // running ones.
    struct RunningBits {
        std::vector<std::uint64_t> words;
        std::vector<std::uint64_t> busyWords;
        std::vector<size_t> slots;  // the set bits in order, while !stale
        bool stale = false;
        std::uint32_t changes = 0;  // moves with every mark that changed
        // Marks put into `slots` in place since they were listed: a pass where
        // new components drop out one by one then lists them only now and then.
        std::uint32_t patched = 0;
        static constexpr std::uint32_t kPatchesBeforeListing = 32;
        void Mark(size_t slot, bool on);
        void Clear();
        void ListSlots();
    };
    template <bool Late>
    void RunFrameCallback(std::vector<Component*>& list, RunningBits& running);
    // The component's type runs the empty Update or LateUpdate: the type is
    // learned and the component leaves that list (its mark goes, so a pass
    // under way lists its slots again).
    void BaseCallbackRan(Component& component, std::uint8_t flag);
    // Sets the component's running flag and its marks in the two lists.
    void SetRunning(Component& component, bool running);
    // Marks the component in the two lists while it runs and has started.
    void MarkFrameLists(Component& component);
    // Marks the component in the Update list as its wish for updates says.
    void UpdateWantChanged(Component& component);
    void CompactFrameLists();
    void QueueStart(Component* component);
    void RunStarts();
    void RunHooks(FramePhase phase);
    void ProcessSceneOperations();
    bool ReadSceneDocument(AsyncOperation& operation);
    void ActivateScene(AsyncOperation& operation);
    Scene& BuildScene(const std::string& name, const std::string& file, const nlohmann::json& document,
                      LoadSceneMode mode);
    void UnloadSceneNow(Scene& scene);
    void FreeDestroyed();
    void DestroyNow(GameObject& object);
    void RunDestroyCallbacks(GameObject& object);
    void ForEachRoot(const std::function<void(GameObject&)>& visit) const;
    void ReportException(Component* component, const char* callback, const char* what);

    std::filesystem::path _contentRoot;
    TypeRegistry& _types;
    Runtime* _previous = nullptr;

    std::vector<std::unique_ptr<Scene>> _scenes;
    std::unique_ptr<Scene> _persistentScene;
    Scene* _activeScene = nullptr;
    bool _quitting = false;  // the runtime is going: its scenes unload as on quit
    int _nextSceneHandle = 1;
    std::vector<std::shared_ptr<AsyncOperation>> _sceneOperations;

    std::unordered_map<std::string, std::unique_ptr<Template>> _templates;

    std::vector<Component*> _frameList;
    size_t _emptySlots = 0;
    // The components of types that override Update (LateUpdate), in the
    // frame list's order; null slots are compacted at the end of the frame.
    std::vector<Component*> _updateList;
    std::vector<Component*> _lateUpdateList;
    RunningBits _updateRunning;
    RunningBits _lateUpdateRunning;
    bool _frameListsHaveGaps = false;
    // Types seen running the empty Update or LateUpdate (Component's flags), in
    // an open-addressed table sized once: learning a type mid-game allocates
    // nothing. Full, it learns no more types (their components stay listed).
    struct BaseCallbackType {
        const std::type_info* type = nullptr;
        std::uint8_t flags = 0;
    };
    static constexpr size_t kBaseCallbackTypeSlots = 1024;  // a power of two
    std::vector<BaseCallbackType> _baseCallbackTypes;
    size_t _baseCallbackTypeCount = 0;
    std::uint8_t BaseCallbacksOf(const std::type_info& type) const;
    void LearnBaseCallback(const std::type_info& type, std::uint8_t flag);
    std::vector<std::shared_ptr<ObjectLife>> _startQueue;
    std::vector<std::shared_ptr<ObjectLife>> _startBatch;
    std::vector<std::shared_ptr<ObjectLife>> _destroyQueue;
    std::vector<std::shared_ptr<ObjectLife>> _destroyBatch;

    struct Hook {
        FrameHookId id;
        FramePhase phase;
        std::function<void()> run;
    };
    std::vector<std::unique_ptr<Hook>> _hooks;  // stable: a hook may add hooks while they run
    // The same hooks by phase, in the order they were added: a phase walks
    // only its own.
    static constexpr size_t kFramePhases = 4;
    std::array<std::vector<Hook*>, kFramePhases> _hooksByPhase;
    bool _hooksRemoved = false;
    FrameHookId _nextHookId = 1;
};

// The engine's static forms.
void Destroy(Object* object);
GameObject* Instantiate(const Template& original, Transform* parent = nullptr);

template <typename F>
void Runtime::Invoke(Component* component, const char* callback, F&& call) {
    try {
        call();
    } catch (const std::exception& error) {
        ReportException(component, callback, error.what());
    } catch (...) {
        ReportException(component, callback, "unknown exception");
    }
}

}  // namespace Engine
