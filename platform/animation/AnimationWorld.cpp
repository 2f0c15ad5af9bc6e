/*
 * Keeps one animation world per runtime and steps its animators and then its graphs from a frame
 * hook. A process-wide list maps runtimes to worlds; For creates a world on first demand, and the
 * destructor takes it off the list. Add and Remove may be called while Step walks the lists, so
 * removal then blanks a slot and Compact tidies up at the end. The loaders share two caches keyed
 * by path, and loading a controller pulls its clips, and the controller it overrides, through the
 * same caches.
 */
#include "platform/animation/AnimationWorld.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "platform/animation/AnimationClip.h"
#include "platform/animation/Animator.h"
#include "platform/animation/AnimatorController.h"
#include "platform/animation/AnimatorOverrideController.h"
#include "platform/animation/PlayableGraph.h"
#include "platform/core/ContentError.h"
#include "platform/core/ContentFile.h"
#include "platform/core/Runtime.h"
#include "platform/core/Time.h"

namespace Engine {

namespace {

// Neither pointer owns anything: the frame hook owns the world, whose destructor erases this
// entry.
struct RuntimeEntry {
    const Runtime* runtime;
    AnimationWorld* world;
};
// Process-wide, single-threaded: the world of each live runtime.
std::vector<RuntimeEntry>& Worlds() {
    static std::vector<RuntimeEntry> entries;
    return entries;
}

constexpr size_t kReserved = 128;

}  // namespace

AnimationWorld::AnimationWorld(Runtime& runtime, RuntimeTag) : _runtime(&runtime) {
    _animators.reserve(kReserved);
    _graphs.reserve(kReserved);
}

AnimationWorld::~AnimationWorld() {
    auto& entries = Worlds();
    entries.erase(std::remove_if(entries.begin(), entries.end(),
                                 [this](const RuntimeEntry& entry) { return entry.world == this; }),
                  entries.end());
}

AnimationWorld* AnimationWorld::Find(const Runtime& runtime) {
    for (const RuntimeEntry& entry : Worlds())
        if (entry.runtime == &runtime) return entry.world;
    return nullptr;
}

// Repeated calls return the same world, so a runtime gets one hook and one cache. Use Find where a
// missing world should stay missing.
AnimationWorld& AnimationWorld::For(Runtime& runtime) {
    if (AnimationWorld* found = Find(runtime)) return *found;
    // The hook owns the world, so it goes with the runtime's hooks.
    std::shared_ptr<AnimationWorld> owned(new AnimationWorld(runtime, RuntimeTag{}));
    // The raw pointer is taken before owned moves into the hook's lambda, which leaves owned
    // empty.
    AnimationWorld* world = owned.get();
    Worlds().push_back(RuntimeEntry{&runtime, world});
    runtime.AddFrameHook(FramePhase::AfterUpdate,
                         [owned = std::move(owned)] { owned->Step(Time::DeltaTime(), Time::UnscaledDeltaTime()); });
    return *world;
}

namespace {

template <typename T>
void AddOnce(std::vector<T*>& list, T& item) {
    // An item blanked during the current step is not found here, so adding it again gives it a new
    // slot at the end.
    if (std::find(list.begin(), list.end(), &item) == list.end()) list.push_back(&item);
}

// During a step the slot is emptied and compacted afterwards.
template <typename T>
void RemoveFrom(std::vector<T*>& list, T& item, bool stepping, bool& dirty) {
    // Erasing during a step would shift later items: with A, B, C and B removing itself at index
    // 1, C would move to 1 and the walk would go on at 2, missing it.
    const auto it = std::find(list.begin(), list.end(), &item);
    if (it == list.end()) return;
    if (stepping) {
        *it = nullptr;
        dirty = true;
    } else {
        list.erase(it);
    }
}

}  // namespace

void AnimationWorld::Add(Animator& animator) { AddOnce(_animators, animator); }
void AnimationWorld::Remove(Animator& animator) { RemoveFrom(_animators, animator, _stepping, _dirty); }
void AnimationWorld::Add(PlayableGraph& graph) { AddOnce(_graphs, graph); }
void AnimationWorld::Remove(PlayableGraph& graph) { RemoveFrom(_graphs, graph, _stepping, _dirty); }

size_t AnimationWorld::AnimatorCount() const {
    // Slots blanked during a step are not counted.
    return static_cast<size_t>(std::count_if(_animators.begin(), _animators.end(), [](Animator* a) { return a != nullptr; }));
}

void AnimationWorld::Compact() {
    _animators.erase(std::remove(_animators.begin(), _animators.end(), nullptr), _animators.end());
    _graphs.erase(std::remove(_graphs.begin(), _graphs.end(), nullptr), _graphs.end());
    _dirty = false;
}

void AnimationWorld::Step(float scaledDelta, float unscaledDelta) {
    _stepping = true;
    // Index walks: an event may enable another animator (it joins at the end).
    for (size_t i = 0; i < _animators.size(); ++i) {
        // A copy of the pointer, since an animator added during the update may make the vector
        // reallocate.
        Animator* animator = _animators[i];
        if (animator == nullptr) continue;
        const float delta = animator->GetUpdateMode() == AnimatorUpdateMode::UnscaledTime ? unscaledDelta : scaledDelta;
        _runtime->Invoke(animator, "Animator.Update", [animator, delta] { animator->Update(delta); });
    }
    // Graphs run after the animators, so one added by an animator's event is still evaluated in
    // this step.
    for (size_t i = 0; i < _graphs.size(); ++i) {
        PlayableGraph* graph = _graphs[i];
        if (graph == nullptr || graph->GetTimeUpdateMode() == DirectorUpdateMode::Manual) continue;
        const float delta = graph->GetTimeUpdateMode() == DirectorUpdateMode::UnscaledGameTime ? unscaledDelta : scaledDelta;
        _runtime->Invoke(graph->GetOutputAnimator(), "PlayableGraph.Evaluate", [graph, delta] { graph->Evaluate(delta); });
    }
    _stepping = false;
    if (_dirty) Compact();
}

namespace {

std::filesystem::path ContentPath(const Runtime& runtime, const std::string& path) {
    // Normalising brings a climbing path's dots to the front, where one look finds them:
    // "a/../../b" becomes "../b" and is refused, while "a/../b" becomes "b" and passes.
    const std::filesystem::path relative = std::filesystem::path(path).lexically_normal();
    if (path.empty() || relative.is_absolute() || (!relative.empty() && *relative.begin() == ".."))
        throw ContentError(path, "", "", "the path must stay inside the content folder");
    return runtime.ContentRoot() / relative;
}

}  // namespace

std::shared_ptr<const AnimationClip> AnimationWorld::LoadClip(const std::string& path) {
    // The cache key is the path as written, so two spellings of one file make two entries. A
    // failed load throws before the emplace and leaves no entry, so the next call reads the file
    // again.
    if (const auto found = _clips.find(path); found != _clips.end()) return found->second;
    nlohmann::json document;
    ReadContentDocument(ContentPath(*_runtime, path), document);
    std::shared_ptr<const AnimationClip> clip = AnimationClip::Parse(document, path);
    _clips.emplace(path, clip);
    return clip;
}

std::shared_ptr<const AnimatorController> AnimationWorld::LoadController(const std::string& path) {
    auto any = LoadAnyController(path);
    // The cache holds both kinds of controller, so the cast decides whether this one is a plain
    // controller.
    auto controller = std::dynamic_pointer_cast<const AnimatorController>(any);
    if (!controller) throw ContentError(path, "", "", "expected a controller, not an override controller");
    return controller;
}

std::shared_ptr<const RuntimeAnimatorController> AnimationWorld::LoadAnyController(const std::string& path) {
    if (const auto found = _controllers.find(path); found != _controllers.end()) return found->second;
    nlohmann::json document;
    ReadContentDocument(ContentPath(*_runtime, path), document);
    const auto loadClip = [this](const std::string& clipPath) { return LoadClip(clipPath); };
    std::shared_ptr<const RuntimeAnimatorController> controller;
    if (document.is_object() && document.contains("controller")) {
        const auto loadController = [this, &path](const std::string& controllerPath) {
            // The path enters the cache only after parsing, so a document naming itself would be
            // loaded again and again without this test.
            if (controllerPath == path) throw ContentError(path, "", "controller", "a controller cannot override itself");
            return LoadAnyController(controllerPath);
        };
        controller = AnimatorOverrideController::Parse(document, path, loadController, loadClip);
    } else {
        controller = AnimatorController::Parse(document, path, loadClip);
    }
    // Stored last: parsing may itself add entries through the nested loads.
    _controllers.emplace(path, controller);
    return controller;
}

}  // namespace Engine
