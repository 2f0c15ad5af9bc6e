/*
 * Runs the object world: it builds scenes and templates from JSON documents, calls component
 * callbacks frame by frame and frees what was destroyed. Step fixes the order: queued scene
 * operations, pending Start calls, Update, LateUpdate, then the freeing of marked objects, with
 * hooks in between. Destroy only marks and queues, so pointers stay valid until FreeDestroyed.
 * Components sit in lists by slot number, and bit marks tell which of them to call. Leaving a list
 * puts a null in the slot, because a walk may be holding indexes; CompactFrameLists closes the
 * gaps once the frame's callbacks are over.
 */
#include "platform/core/Runtime.h"

#include <algorithm>
#include <bit>
#include <typeinfo>

#include <nlohmann/json.hpp>

#include "platform/core/BuildContext.h"
#include "platform/core/ContentError.h"
#include "platform/core/ContentFile.h"
#include "platform/core/Log.h"
#include "platform/core/Template.h"
#include "platform/core/Time.h"

namespace Engine {

namespace {
Runtime* g_current = nullptr;
// Larger than any list index, so the plain "slot < size" checks also turn away a component that is
// in no list.
constexpr size_t kNoSlot = static_cast<size_t>(-1);
}  // namespace

// The new runtime becomes the current one and keeps the one before it, which the destructor puts
// back. Nested runtimes must therefore end in the reverse order of their creation. The reserves
// only move the first allocations out of the frames; the lists may still grow past them.
Runtime::Runtime(std::filesystem::path contentRoot, TypeRegistry& types)
    : _contentRoot(std::move(contentRoot)), _types(types), _previous(g_current) {
    g_current = this;
    Time::Reset();
    _frameList.reserve(1024);
    _updateList.reserve(1024);
    _lateUpdateList.reserve(1024);
    _updateRunning.words.reserve(16);
    _lateUpdateRunning.words.reserve(16);
    _updateRunning.slots.reserve(1024);
    _lateUpdateRunning.slots.reserve(1024);
    _startQueue.reserve(256);
    _startBatch.reserve(256);
    _destroyQueue.reserve(256);
    _destroyBatch.reserve(256);
    _baseCallbackTypes.resize(kBaseCallbackTypeSlots);
}

Runtime::~Runtime() {
    // Coroutine frames (owned by the scheduler hook) go first, while the
    // components their locals may point at still exist.
    for (std::vector<Hook*>& hooks : _hooksByPhase) hooks.clear();
    // The phase lists hold plain pointers to the hooks owned here, so they are emptied first.
    _hooks.clear();
    // Everything left gets its OnDisable and OnDestroy, as on quit; no other
    // scene becomes active meanwhile, so the game hears of no scene change
    // (the one left first would be taken as the scene it switched to).
    _quitting = true;
    while (!_scenes.empty()) UnloadSceneNow(*_scenes.back());
    // The persistent scene is not in _scenes, so the loop above does not reach it. It goes last,
    // which lets the callbacks of the other scenes still find its objects. The walk is by index
    // and reads the size each time, as an OnDestroy may add roots.
    if (_persistentScene) {
        for (size_t i = 0; i < _persistentScene->_roots.size(); ++i) RunDestroyCallbacks(*_persistentScene->_roots[i]);
        _persistentScene->_roots.clear();
        _persistentScene.reset();
    }
    _templates.clear();
    g_current = _previous;
}

Runtime& Runtime::Current() {
    if (g_current == nullptr) throw std::logic_error("No engine runtime is running");
    return *g_current;
}

Runtime* Runtime::TryCurrent() { return g_current; }

// A null object is ignored further down, but a runtime must exist: Current throws std::logic_error
// otherwise.
void Destroy(Object* object) { Runtime::Current().Destroy(object); }
GameObject* Instantiate(const Template& original, Transform* parent) {
    return Runtime::Current().Instantiate(original, parent);
}

// ---- frame -----------------------------------------------------------------

template <bool Late>
void Runtime::RunFrameCallback(std::vector<Component*>& list, RunningBits& running) {
    // Components added during the pass wait for the next frame. Only slots
    // marked running are visited (a mark is set only while its component
    // runs and has started and, for Update, wants updates); after a callback
    // that changed any mark, the walk goes on from the first running slot past
    // the one it called, since a callback may enable or disable components
    // further on.
    const size_t count = list.size();
    if (running.stale) running.ListSlots();
    const size_t* slot = running.slots.data();
    const size_t* end = slot + running.slots.size();
    // Each flipped mark raises this counter. A difference after a callback means the slots vector
    // may have been edited or reallocated, so the two pointers into it can no longer be used.
    std::uint32_t seen = running.changes;
    while (slot != end) {
        const size_t i = *slot++;
        Component* component = list[i];
        // A component destroyed earlier in the frame keeps its running mark until FreeDestroyed,
        // so the mark alone would still let it be called.
        if (component == nullptr || component->IsMarkedForDestroy()) continue;
        if constexpr (Late) Invoke(component, "LateUpdate", [component] { component->LateUpdate(); });
        else Invoke(component, "Update", [component] { component->Update(); });
        if (running.changes != seen) {
            seen = running.changes;
            if (running.stale) running.ListSlots();
            const size_t* first = running.slots.data();
            // Cuts off slots added during the pass. With slots 2, 5, 9 and 12 and a count of 12,
            // end stops before 12; if slot 5 was just called, the walk goes on at 9. Looking the
            // place up by slot number works even when slot 5 itself has left the list.
            end = std::lower_bound(first, first + running.slots.size(), count);
            slot = std::upper_bound(first, end, i);
        }
    }
}

// Takes the component out of the one list the flag names and records the flag for its exact type,
// so that Register leaves later components of that type out of the list from the start.
void Runtime::BaseCallbackRan(Component& component, std::uint8_t flag) {
    const bool late = flag == Component::BaseLateUpdate;
    size_t& slot = late ? component._lateUpdateSlot : component._updateSlot;
    std::vector<Component*>& list = late ? _lateUpdateList : _updateList;
    // Turns away a component that is not at its recorded slot, such as one already taken out, so a
    // repeated call changes nothing.
    if (slot >= list.size() || list[slot] != &component) return;
    LearnBaseCallback(typeid(component), flag);
    list[slot] = nullptr;
    (late ? _lateUpdateRunning : _updateRunning).Mark(slot, false);
    slot = kNoSlot;
    _frameListsHaveGaps = true;
}

// Sets or clears the mark of one slot and keeps the two forms derived from it in step: the sorted
// slots list, and busyWords, where a bit says that a whole word is not zero. For example slot 4170
// is bit 10 of words[65], and word 65 is bit 1 of busyWords[1].
void Runtime::RunningBits::Mark(size_t slot, bool on) {
    if (slot == kNoSlot) return;
    const size_t word = slot / 64;
    if (word >= words.size()) {
        words.resize(word + 1, 0);
        busyWords.resize(word / 64 + 1, 0);
    }
    const std::uint64_t mask = std::uint64_t(1) << (slot % 64);
    const std::uint64_t before = words[word];
    if (on) words[word] |= mask;
    else words[word] &= ~mask;
    // Only a real flip goes on. This keeps slots free of duplicates, and the erase below depends
    // on it: a mark that was set is in the list whenever the list is not stale.
    if (words[word] == before) return;
    ++changes;
    // A few flips are patched into the sorted list, each at the cost of shifting its tail. After
    // kPatchesBeforeListing of them the list is declared stale, and further flips touch only the
    // bits until ListSlots rebuilds it in one go.
    if (!stale && patched < kPatchesBeforeListing) {
        ++patched;
        const auto at = std::lower_bound(slots.begin(), slots.end(), slot);
        if (on) slots.insert(at, slot);
        else slots.erase(at);
    } else {
        stale = true;
    }
    const std::uint64_t busyMask = std::uint64_t(1) << (word % 64);
    if (words[word] != 0) busyWords[word / 64] |= busyMask;
    else busyWords[word / 64] &= ~busyMask;
}

void Runtime::RunningBits::Clear() {
    std::fill(words.begin(), words.end(), 0);
    std::fill(busyWords.begin(), busyWords.end(), 0);
    // Stale from the start, so the marks set after a clear go into the bits alone and are listed
    // once at the next walk.
    stale = true;
    ++changes;
}

// Rebuilds slots from the bits in ascending order, which the binary searches in Mark and
// RunFrameCallback rely on. busyWords lets it pass over 64 empty words, that is 4096 slots, with
// one test.
void Runtime::RunningBits::ListSlots() {
    slots.clear();
    for (size_t group = 0; group < busyWords.size(); ++group) {
        for (std::uint64_t busy = busyWords[group]; busy != 0; busy &= busy - 1) {
            const size_t word = group * 64 + static_cast<size_t>(std::countr_zero(busy));
            if (word >= words.size()) break;
            // Clearing the lowest set bit each time visits only the marks that are set: the value
            // 0b10100 in word 1 yields slots 66 and 68.
            for (std::uint64_t bits = words[word]; bits != 0; bits &= bits - 1)
                slots.push_back(word * 64 + static_cast<size_t>(std::countr_zero(bits)));
        }
    }
    stale = false;
    patched = 0;
}

// The flag and the marks must change together; otherwise the walk would go on calling a stopped
// component or pass over a running one.
void Runtime::SetRunning(Component& component, bool running) {
    component._running = running;
    MarkFrameLists(component);
}

// Both lists need a component that runs and has started; Update also needs _wantsUpdate. A
// component that has left one of the lists can still come here, as Mark ignores kNoSlot.
void Runtime::MarkFrameLists(Component& component) {
    const bool late = component._running && component._started;
    _updateRunning.Mark(component._updateSlot, late && component._wantsUpdate);
    _lateUpdateRunning.Mark(component._lateUpdateSlot, late);
}

void Runtime::UpdateWantChanged(Component& component) {
    if (component._updateSlot < _updateList.size())
        _updateRunning.Mark(component._updateSlot,
                            component._running && component._started && component._wantsUpdate);
}

// Probes a fixed table from the type's hash onward. An empty slot ends the search, which holds
// because LearnBaseCallback never removes an entry. Types are compared as well, since different
// types may share a hash. The result 0 means that nothing was learned, and the component then goes
// into both lists.
std::uint8_t Runtime::BaseCallbacksOf(const std::type_info& type) const {
    const size_t mask = kBaseCallbackTypeSlots - 1;
    for (size_t i = type.hash_code() & mask, probes = 0; probes < kBaseCallbackTypeSlots; i = (i + 1) & mask, ++probes) {
        const BaseCallbackType& slot = _baseCallbackTypes[i];
        if (slot.type == nullptr) return 0;
        if (*slot.type == type) return slot.flags;
    }
    return 0;
}

// Finds the type's entry or takes the first empty slot on its probe path. Once the table is half
// full a new type is not recorded, which costs only time: its components are listed and then taken
// out one at a time by BaseCallbackRan.
void Runtime::LearnBaseCallback(const std::type_info& type, std::uint8_t flag) {
    const size_t mask = kBaseCallbackTypeSlots - 1;
    for (size_t i = type.hash_code() & mask, probes = 0; probes < kBaseCallbackTypeSlots; i = (i + 1) & mask, ++probes) {
        BaseCallbackType& slot = _baseCallbackTypes[i];
        if (slot.type != nullptr && *slot.type != type) continue;
        if (slot.type == nullptr) {
            // Half full at most, so lookups stay short.
            if (_baseCallbackTypeCount * 2 >= kBaseCallbackTypeSlots) return;
            slot.type = &type;
            ++_baseCallbackTypeCount;
        }
        // Flags add up, as the Update and LateUpdate flags of a type arrive in separate calls.
        slot.flags |= flag;
        return;
    }
}

void Runtime::Step(float unscaledDelta) {
    Time::BeginFrame(unscaledDelta);
    // Comes ahead of RunStarts, so a Start queued while a scene is activated here still runs in
    // this step.
    ProcessSceneOperations();
    RunHooks(FramePhase::BeforeUpdate);
    RunStarts();

    RunFrameCallback<false>(_updateList, _updateRunning);
    RunHooks(FramePhase::AfterUpdate);
    RunFrameCallback<true>(_lateUpdateList, _lateUpdateRunning);
    RunHooks(FramePhase::AfterLateUpdate);
    // Runs after the last component callback of the frame. EndOfFrame hooks therefore no longer
    // meet the objects destroyed before this point, while an object that such a hook destroys
    // stays until the next step.
    FreeDestroyed();
    RunHooks(FramePhase::EndOfFrame);
}

void Runtime::RunStarts() {
    // The batch is walked while Start calls may queue more components. Those land in the other
    // vector and wait for the next step, so the batch neither grows nor moves under the loop.
    _startBatch.swap(_startQueue);
    for (size_t i = 0; i < _startBatch.size(); ++i) {
        Object* object = _startBatch[i]->object;
        // The queue holds life records rather than components, so one that was freed while waiting
        // shows up as null here. The cast below is valid because QueueStart, which takes
        // components, fills this queue.
        if (object == nullptr) continue;
        auto* component = static_cast<Component*>(object);
        // Cleared even when Start is then skipped: a component that was stopped in the meantime
        // must be able to queue again later.
        component->_startQueued = false;
        if (component->_started || !component->_running || component->IsMarkedForDestroy()) continue;
        component->_started = true;
        // The marks depend on _started, so refreshing them here gives the component its first
        // Update later in this same step.
        MarkFrameLists(*component);
        Invoke(component, "Start", [component] { component->Start(); });
    }
    _startBatch.clear();
}

void Runtime::QueueStart(Component* component) {
    // A component switched off and on several times before its Start still waits in the queue only
    // once.
    if (component->_started || component->_startQueued) return;
    component->_startQueued = true;
    _startQueue.push_back(component->Life());
}

void Runtime::RunHooks(FramePhase phase) {
    const std::vector<Hook*>& hooks = _hooksByPhase[static_cast<size_t>(phase)];
    for (size_t i = 0; i < hooks.size(); ++i) {
        // Each Hook has its own allocation, so this reference stays valid when a hook adds another
        // and the lists grow. The size is read on each pass, so a hook added to this phase during
        // the walk still runs in it.
        Hook& hook = *hooks[i];
        if (!hook.run) continue;
        try {
            hook.run();
        } catch (const std::exception& error) {
            // One failing hook is logged and the hooks after it still run.
            Log::Error(std::string("Exception in a frame hook: ") + error.what());
        }
    }
}

FrameHookId Runtime::AddFrameHook(FramePhase phase, std::function<void()> hook) {
    const FrameHookId id = _nextHookId++;
    _hooks.push_back(std::make_unique<Hook>(Hook{id, phase, std::move(hook)}));
    _hooksByPhase[static_cast<size_t>(phase)].push_back(_hooks.back().get());
    return id;
}

void Runtime::RemoveFrameHook(FrameHookId id) {
    // Only blanked here: the hook list may be walking right now.
    for (auto& hook : _hooks)
        if (hook->id == id && hook->run) {
            hook->run = nullptr;
            _hooksRemoved = true;
        }
}

// Enters the component in _frameList, which the application events walk, and in the two callback
// lists unless its type is known not to need one. The slot numbers stored here are what Unregister
// and the marks use to find it again without a search.
void Runtime::Register(Component* component) {
    component->_slot = _frameList.size();
    _frameList.push_back(component);
    const std::uint8_t base = _baseCallbackTypeCount == 0 ? 0 : BaseCallbacksOf(typeid(*component));
    if ((base & Component::BaseUpdate) == 0) {
        component->_updateSlot = _updateList.size();
        _updateList.push_back(component);
        _updateRunning.Mark(component->_updateSlot,
                            component->_running && component->_started && component->_wantsUpdate);
    }
    if ((base & Component::BaseLateUpdate) == 0) {
        component->_lateUpdateSlot = _lateUpdateList.size();
        _lateUpdateList.push_back(component);
        _lateUpdateRunning.Mark(component->_lateUpdateSlot, component->_running && component->_started);
    }
}

// Leaves nulls behind instead of shifting the lists, so the slots of other components and the
// indexes of a walk under way stay right. A second call returns at once, because the first one
// reset _slot.
void Runtime::Unregister(Component* component) {
    if (component->_slot == kNoSlot || component->_slot >= _frameList.size()) return;
    _frameList[component->_slot] = nullptr;
    component->_slot = kNoSlot;
    ++_emptySlots;
    if (component->_updateSlot < _updateList.size()) {
        _updateList[component->_updateSlot] = nullptr;
        _updateRunning.Mark(component->_updateSlot, false);
    }
    if (component->_lateUpdateSlot < _lateUpdateList.size()) {
        _lateUpdateList[component->_lateUpdateSlot] = nullptr;
        _lateUpdateRunning.Mark(component->_lateUpdateSlot, false);
    }
    component->_updateSlot = component->_lateUpdateSlot = kNoSlot;
    _frameListsHaveGaps = true;
}

// Closes the gaps and keeps the order, so callbacks go on in order of registration: a list of
// first, null, second becomes first, second, and the second component's slot changes from 2 to 1.
// As slots change here, it must not run inside a walk over these lists.
void Runtime::CompactFrameLists() {
    const auto compact = [](std::vector<Component*>& list, size_t Component::*slot) {
        size_t write = 0;
        for (size_t read = 0; read < list.size(); ++read) {
            Component* component = list[read];
            if (component == nullptr) continue;
            component->*slot = write;
            list[write++] = component;
        }
        list.resize(write);
    };
    // Counted apart from the callback lists, since BaseCallbackRan opens gaps only in those.
    if (_emptySlots > 0) {
        compact(_frameList, &Component::_slot);
        _emptySlots = 0;
    }
    if (_frameListsHaveGaps) {
        compact(_updateList, &Component::_updateSlot);
        compact(_lateUpdateList, &Component::_lateUpdateSlot);
        // The old marks belong to the old slot numbers, so they are dropped and set again from
        // each component's own state.
        const auto remark = [](const std::vector<Component*>& list, RunningBits& bits, bool wanted) {
            bits.Clear();
            for (size_t i = 0; i < list.size(); ++i)
                if (list[i]->_running && list[i]->_started && (!wanted || list[i]->_wantsUpdate)) bits.Mark(i, true);
        };
        remark(_updateList, _updateRunning, true);
        remark(_lateUpdateList, _lateUpdateRunning, false);
        _frameListsHaveGaps = false;
    }
}

// Prefers the name from the type registry and falls back to the name the language runtime gives
// when the type has none there.
void Runtime::ReportException(Component* component, const char* callback, const char* what) {
    std::string type = _types.NameOf(typeid(*component));
    if (type.empty()) type = typeid(*component).name();
    Log::Error("Exception in " + type + "." + callback + ": " + what, component);
}

void Runtime::SendApplicationFocus(bool hasFocus) {
    // The count is taken first, so components registered by a callback do not get this event. The
    // test is _awoken and not _running, so disabled components hear of it too. The pause and quit
    // events follow the same rules.
    const size_t count = _frameList.size();
    for (size_t i = 0; i < count; ++i) {
        Component* component = _frameList[i];
        if (component == nullptr || !component->_awoken || component->IsMarkedForDestroy()) continue;
        Invoke(component, "OnApplicationFocus", [component, hasFocus] { component->OnApplicationFocus(hasFocus); });
    }
}

void Runtime::SendApplicationPause(bool paused) {
    const size_t count = _frameList.size();
    for (size_t i = 0; i < count; ++i) {
        Component* component = _frameList[i];
        if (component == nullptr || !component->_awoken || component->IsMarkedForDestroy()) continue;
        Invoke(component, "OnApplicationPause", [component, paused] { component->OnApplicationPause(paused); });
    }
}

void Runtime::SendApplicationQuit() {
    const size_t count = _frameList.size();
    for (size_t i = 0; i < count; ++i) {
        Component* component = _frameList[i];
        if (component == nullptr || !component->_awoken || component->IsMarkedForDestroy()) continue;
        Invoke(component, "OnApplicationQuit", [component] { component->OnApplicationQuit(); });
    }
}

// ---- destruction -------------------------------------------------------------

namespace {
// Marks the whole subtree at once, so each child reads as marked right after Destroy although only
// the top object is queued.
void MarkTree(GameObject& object) {
    object.Life()->marked = true;
    object.GetTransform().Life()->marked = true;
    for (const auto& component : object.Components()) component->Life()->marked = true;
    for (const auto& child : object.Children()) MarkTree(*child);
}
}  // namespace

void Runtime::Destroy(Object* object) {
    // An object is queued at most once, and a child of a tree that is already marked is not queued
    // on its own.
    if (object == nullptr || object->IsMarkedForDestroy()) return;
    if (dynamic_cast<Transform*>(object) != nullptr) {
        Log::Error("Destroying the transform component is not permitted. Destroy the GameObject instead.", object);
        return;
    }
    GameObject::HierarchyChanged();
    if (auto* gameObject = dynamic_cast<GameObject*>(object)) {
        MarkTree(*gameObject);
    } else {
        object->Life()->marked = true;
    }
    // The life record is queued, not the pointer, because the object may be freed together with
    // its parent before its turn comes.
    _destroyQueue.push_back(object->Life());
}

// Runs the end-of-life callbacks of a tree, parents before children, but frees nothing; the
// callers do that afterwards. The loops go by index because a callback may add to the lists they
// walk.
void Runtime::RunDestroyCallbacks(GameObject& object) {
    GameObject::HierarchyChanged();
    object.Life()->marked = true;
    for (size_t i = 0; i < object._components.size(); ++i) {
        Component* component = object._components[i].get();
        component->Life()->marked = true;
        if (component->_running) {
            // Changed before the callback, so OnDisable already finds the component stopped and a
            // nested call does not run it again.
            SetRunning(*component, false);
            ++component->_disableCount;
            Invoke(component, "OnDisable", [component] { component->OnDisable(); });
        }
    }
    // A second pass, so every OnDisable on this object comes before its first OnDestroy. A
    // component that was never awoken gets no OnDestroy.
    for (size_t i = 0; i < object._components.size(); ++i) {
        Component* component = object._components[i].get();
        if (component->_awoken) {
            component->_awoken = false;
            Invoke(component, "OnDestroy", [component] { component->OnDestroy(); });
        }
    }
    object._activeInHierarchy = false;
    for (size_t i = 0; i < object._children.size(); ++i) RunDestroyCallbacks(*object._children[i]);
}

void Runtime::DestroyNow(GameObject& object) {
    RunDestroyCallbacks(object);
    // Picks the list that owns the object: its parent's children, its scene's roots, or the
    // persistent roots when it has neither. Erasing the unique_ptr there frees the object with all
    // its children.
    auto& owner = object._parent ? object._parent->_children
                                 : (object._scene ? object._scene->_roots : _persistentScene->_roots);
    auto it = std::find_if(owner.begin(), owner.end(), [&](const auto& p) { return p.get() == &object; });
    if (it != owner.end()) owner.erase(it);
    // Lookups cached by hierarchy version may hold what was just freed.
    GameObject::HierarchyChanged();
}

void Runtime::FreeDestroyed() {
    // OnDisable and OnDestroy may destroy further objects. These land in the swapped-out queue,
    // and the loop repeats until it stays empty, so they go in this same frame.
    while (!_destroyQueue.empty()) {
        _destroyBatch.swap(_destroyQueue);
        for (size_t i = 0; i < _destroyBatch.size(); ++i) {
            Object* object = _destroyBatch[i]->object;
            if (object == nullptr) continue;  // freed with its parent already
            if (auto* gameObject = dynamic_cast<GameObject*>(object)) {
                DestroyNow(*gameObject);
            } else if (auto* component = dynamic_cast<Component*>(object)) {
                if (component->_running) {
                    SetRunning(*component, false);
                    ++component->_disableCount;
                    Invoke(component, "OnDisable", [component] { component->OnDisable(); });
                }
                if (component->_awoken) {
                    component->_awoken = false;
                    Invoke(component, "OnDestroy", [component] { component->OnDestroy(); });
                }
                GameObject* owner = component->_gameObject;
                // Must come before the erase below, which frees the component: Unregister still
                // writes to it and takes its pointer out of the frame lists.
                Unregister(component);
                auto& list = owner->_components;
                auto it = std::find_if(list.begin(), list.end(), [&](const auto& p) { return p.get() == component; });
                if (it != list.end()) list.erase(it);
                GameObject::HierarchyChanged();
            }
        }
        _destroyBatch.clear();
    }
    CompactFrameLists();
    // Hooks removed during the frame leave now that no walk is under way.
    if (_hooksRemoved) {
        // The phase lists are cleaned before _hooks. The other way round, the test of h->run would
        // read hooks that were already freed.
        for (std::vector<Hook*>& hooks : _hooksByPhase)
            hooks.erase(std::remove_if(hooks.begin(), hooks.end(), [](const Hook* h) { return !h->run; }), hooks.end());
        _hooks.erase(std::remove_if(_hooks.begin(), _hooks.end(), [](const auto& h) { return !h->run; }), _hooks.end());
        _hooksRemoved = false;
    }
}

// ---- scenes ------------------------------------------------------------------

Scene& Runtime::CreateScene(std::string name) {
    _scenes.push_back(std::unique_ptr<Scene>(new Scene(std::move(name), _nextSceneHandle++)));
    Scene& scene = *_scenes.back();
    scene._loaded = true;
    if (_activeScene == nullptr) SetActiveScene(&scene);
    return scene;
}

Scene& Runtime::PersistentScene() {
    if (!_persistentScene) {
        // Kept out of _scenes, so a load in Single mode does not unload it and GetSceneByName does
        // not find it.
        _persistentScene.reset(new Scene("DontDestroyOnLoad", _nextSceneHandle++));
        _persistentScene->_loaded = true;
    }
    return *_persistentScene;
}

void Runtime::DontDestroyOnLoad(GameObject* object) {
    if (object == nullptr) return;
    if (object->GetParent() != nullptr) {
        Log::Warning("DontDestroyOnLoad only works for root GameObjects or components on root GameObjects.", object);
        return;
    }
    Scene& persistent = PersistentScene();
    if (object->_scene == &persistent) return;
    auto& roots = object->_scene->_roots;
    auto it = std::find_if(roots.begin(), roots.end(), [&](const auto& p) { return p.get() == object; });
    if (it == roots.end()) return;
    // Ownership is moved out before the erase, which would otherwise delete the object. Its
    // address does not change, so pointers and references to it stay good.
    std::unique_ptr<GameObject> owned = std::move(*it);
    roots.erase(it);
    persistent._roots.push_back(std::move(owned));
    object->SetSceneRecursive(&persistent);
}

// Null is accepted and means no active scene. Choosing the scene that is already active returns
// true without an event, and the persistent scene is refused. The field is set before the event,
// so handlers already read the new scene.
bool Runtime::SetActiveScene(Scene* scene) {
    if (scene != nullptr && (!scene->IsLoaded() || scene == _persistentScene.get())) return false;
    if (scene == _activeScene) return true;
    Scene* previous = _activeScene;
    _activeScene = scene;
    ActiveSceneChanged.Raise(previous, scene);
    return true;
}

Scene* Runtime::GetSceneByName(std::string_view name) const {
    for (const auto& scene : _scenes)
        if (scene->GetName() == name) return scene.get();
    return nullptr;
}

Scene& Runtime::LoadScene(std::string_view name, LoadSceneMode mode) {
    const std::filesystem::path file = _contentRoot / "scenes" / (std::string(name) + ".json");
    nlohmann::json document;
    // Nothing is caught here, so a ContentError from reading or building reaches the caller.
    ReadContentDocument(file, document);
    return BuildScene(std::string(name), file.string(), document, mode);
}

std::shared_ptr<AsyncOperation> Runtime::LoadSceneAsync(std::string_view name, LoadSceneMode mode) {
    auto operation = std::make_shared<AsyncOperation>(AsyncOperation::Kind::Load, std::string(name), mode);
    // Only the path is stored now; the file is read by ProcessSceneOperations at the start of a
    // step.
    operation->_file = (_contentRoot / "scenes" / (std::string(name) + ".json")).string();
    _sceneOperations.push_back(operation);
    return operation;
}

std::shared_ptr<AsyncOperation> Runtime::UnloadSceneAsync(std::string_view name) {
    auto operation = std::make_shared<AsyncOperation>(AsyncOperation::Kind::Unload, std::string(name),
                                                      LoadSceneMode::Additive);
    // The operation comes back failed and already done. Completed is not raised for it, as nobody
    // can have subscribed yet, so callers must look at its state.
    if (GetSceneByName(name) == nullptr) {
        Log::Error("Scene '" + std::string(name) + "' cannot be unloaded: it is not loaded");
        operation->_failed = true;
        operation->_done = true;
        operation->_progress = 1.0f;
        operation->_error = "not loaded";
        return operation;
    }
    _sceneOperations.push_back(operation);
    return operation;
}

void Runtime::ReportContentFailure(const ContentError& error) {
    Log::Error(error.what());
    ContentFailed.Raise(error);
}

bool Runtime::ReadSceneDocument(AsyncOperation& operation) {
    // Set before the attempt, so a file that failed is not read again.
    operation._read = true;
    operation._document = std::make_unique<nlohmann::json>();
    try {
        ReadContentDocument(operation._file, *operation._document);
    } catch (const ContentError& error) {
        ContentFailed.Raise(error);
        operation._failed = true;
        operation._error = error.what();
        operation._document.reset();
        return false;
    }
    // Stands for read but not yet activated; the value becomes 1 when the operation finishes.
    operation._progress = 0.9f;
    return true;
}

void Runtime::ProcessSceneOperations() {
    if (_sceneOperations.empty()) return;
    for (const auto& operation : _sceneOperations)
        if (operation->_kind == AsyncOperation::Kind::Load && !operation->_read) ReadSceneDocument(*operation);

    // Operations finish in request order: a load held before activation holds the ones behind it.
    while (!_sceneOperations.empty()) {
        std::shared_ptr<AsyncOperation> operation = _sceneOperations.front();
        // A failed load does not wait for permission to activate, so it cannot block the
        // operations behind it.
        if (operation->_kind == AsyncOperation::Kind::Load && !operation->_failed && !operation->_allowSceneActivation)
            break;
        _sceneOperations.erase(_sceneOperations.begin());
        if (operation->_kind == AsyncOperation::Kind::Load) {
            if (!operation->_failed) ActivateScene(*operation);
        } else if (Scene* scene = GetSceneByName(operation->_sceneName)) {
            UnloadSceneNow(*scene);
        }
        if (operation->_failed) Log::Error("Scene '" + operation->_sceneName + "' failed to load: " + operation->_error);
        // A failed operation also ends as done with full progress, so whoever waits for it is
        // released and has to check for failure separately.
        operation->_progress = 1.0f;
        operation->_done = true;
        operation->Completed.Raise(*operation);
    }
}

void Runtime::ActivateScene(AsyncOperation& operation) {
    try {
        BuildScene(operation._sceneName, operation._file, *operation._document, operation._mode);
    } catch (const ContentError& error) {
        ContentFailed.Raise(error);
        operation._failed = true;
        operation._error = error.what();
    }
    // The parsed document is dropped whether or not the build succeeded, since nothing reads it
    // after this.
    operation._document.reset();
}

Scene& Runtime::BuildScene(const std::string& name, const std::string& file, const nlohmann::json& document,
                           LoadSceneMode mode) {
    // Read everything first: a broken document must not leave half a scene behind.
    BuildContext context(*this, file, BuildContext::Mode::Scene);
    std::vector<std::unique_ptr<GameObject>> roots = context.BuildRoots(document);
    // These pointers stay valid when the owning unique_ptrs move into the scene, because the
    // objects themselves do not move.
    std::vector<GameObject*> rootPointers;
    for (const auto& root : roots) rootPointers.push_back(root.get());
    context.ResolveReferences(rootPointers);

    // The old scenes leave only after the new roots were built, and before the new scene joins
    // _scenes, where this loop would unload it too.
    if (mode == LoadSceneMode::Single)
        while (!_scenes.empty()) UnloadSceneNow(*_scenes.back());

    _scenes.push_back(std::unique_ptr<Scene>(new Scene(name, _nextSceneHandle++)));
    Scene& scene = *_scenes.back();
    for (auto& root : roots) {
        root->SetSceneRecursive(&scene);
        scene._roots.push_back(std::move(root));
    }
    scene._loaded = true;
    if (_activeScene == nullptr || mode == LoadSceneMode::Single) SetActiveScene(&scene);
    // Over the roots as loaded: an Awake may move its root to the persistent
    // scene (DontDestroyOnLoad), which must not skip the root after it.
    for (GameObject* root : rootPointers) root->RefreshActiveInHierarchy(true);
    SceneLoaded.Raise(scene);
    return scene;
}

void Runtime::UnloadSceneNow(Scene& scene) {
    // All roots get their callbacks before any is freed, so an OnDestroy can still reach other
    // objects of the scene.
    for (size_t i = 0; i < scene._roots.size(); ++i) RunDestroyCallbacks(*scene._roots[i]);
    scene._loaded = false;
    scene._roots.clear();
    const std::string name = scene.GetName();
    auto it = std::find_if(_scenes.begin(), _scenes.end(), [&](const auto& p) { return p.get() == &scene; });
    // Keeps the Scene itself alive until the function returns: it has left the list, but handlers
    // of ActiveSceneChanged still receive its address.
    std::unique_ptr<Scene> owned;
    if (it != _scenes.end()) {
        owned = std::move(*it);
        _scenes.erase(it);
    }
    if (_activeScene == &scene) {
        _activeScene = nullptr;
        if (!_quitting) {
            // The scene that has been loaded longest takes over, or none when the list is empty.
            Scene* next = _scenes.empty() ? nullptr : _scenes.front().get();
            _activeScene = next;
            ActiveSceneChanged.Raise(&scene, next);
        }
    }
    SceneUnloaded.Raise(name);
}

// ---- objects ---------------------------------------------------------------

const Template& Runtime::LoadTemplate(std::string_view name) {
    // A template is read once and then served from here. Each sits in its own allocation, so
    // returned references survive later additions and hold until the runtime clears the cache. A
    // failed read stores nothing, so the next call tries the file again.
    auto it = _templates.find(std::string(name));
    if (it != _templates.end()) return *it->second;
    const std::filesystem::path file = _contentRoot / "templates" / (std::string(name) + ".json");
    auto description = std::make_unique<nlohmann::json>();
    try {
        ReadContentDocument(file, *description);
    } catch (const ContentError& error) {
        ContentFailed.Raise(error);
        throw;
    }
    auto loaded = std::make_unique<Template>(std::string(name), file.string(), std::move(description));
    const Template& result = *loaded;
    _templates.emplace(std::string(name), std::move(loaded));
    return result;
}

GameObject* Runtime::Instantiate(const Template& original, Transform* parent) {
    BuildContext context(*this, original.File(), BuildContext::Mode::Template, original.GetName());
    // Owned locally until it is attached below, so a failed build frees the object and leaves
    // parent and scene untouched.
    std::unique_ptr<GameObject> object;
    try {
        object = context.BuildObject(original.Description(), "");
        context.ResolveReferences({object.get()});
    } catch (const ContentError& error) {
        ContentFailed.Raise(error);
        throw;
    }
    GameObject* raw = object.get();
    if (parent != nullptr) {
        GameObject* owner = parent->GetGameObject();
        raw->_parent = owner;
        raw->SetSceneRecursive(owner->_scene);
        owner->_children.push_back(std::move(object));
    } else {
        // Without an active scene a new one is made, and CreateScene also makes it the active one.
        Scene* scene = _activeScene ? _activeScene : &CreateScene("Scene");
        raw->SetSceneRecursive(scene);
        scene->_roots.push_back(std::move(object));
    }
    // Comes last, when parent, scene and ownership are in place, so callbacks started by the
    // activation find the object where it belongs.
    raw->RefreshActiveInHierarchy(raw->ParentActive());
    return raw;
}

// Visits scenes in load order and the persistent one last. The visitor may add roots, as these are
// walked by index, but it must not load or unload scenes, which would change _scenes under the
// outer loop.
void Runtime::ForEachRoot(const std::function<void(GameObject&)>& visit) const {
    for (const auto& scene : _scenes)
        for (size_t i = 0; i < scene->_roots.size(); ++i) visit(*scene->_roots[i]);
    if (_persistentScene)
        for (size_t i = 0; i < _persistentScene->_roots.size(); ++i) visit(*_persistentScene->_roots[i]);
}

// The first match in load order wins, so a persistent object is found only when no loaded scene
// has that path.
GameObject* Runtime::FindByPath(std::string_view path) const {
    for (const auto& scene : _scenes)
        if (GameObject* found = scene->FindByPath(path)) return found;
    if (_persistentScene) return _persistentScene->FindByPath(path);
    return nullptr;
}

}  // namespace Engine
