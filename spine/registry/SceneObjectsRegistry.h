#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <type_traits>
#include <typeindex>
#include <typeinfo>
#include <unordered_map>
#include <vector>

#include "platform/core/Object.h"
#include "platform/core/OrderedMap.h"
#include "spine/registry/TaskObjectId.h"

namespace Tundralis {

struct TaskObjectIdHash {
    size_t operator()(TaskObjectId id) const { return std::hash<int>()(static_cast<int>(id)); }
};

// The program-wide index of scene components by the type key the caller names
// (its own class, a base or an interface) and by integer id, GUID, task object
// id or object identity. Components add themselves when created and remove
// themselves when destroyed. A scene switch clears it and pauses removals
// until the new scene is active, so the old scene's objects cannot remove
// entries the new scene made under the same keys. Duplicates keep the first
// registration; messages go to the (silent) framework logger. Its state
// survives a whole-game reload.
class SceneObjectsRegistry {
public:
    template <typename K>
    using ObjectsById = Engine::OrderedMap<K, Engine::Ref<Engine::Object>>;
    using GuidMap = ObjectsById<std::string>;

    // ---- inclusion ----
    template <typename T>
    static void Include(int id, T* component) {
        Add(ConfigurableObjects(), Key<T>(), id, std::to_string(id), ToObject(component), Kind::Id);
    }
    template <typename T>
    static void IncludeGuidOwner(const std::string& id, T* component) {
        Add(ObjectsWithGUIDs(), Key<T>(), id, id, ToObject(component), Kind::Guid);
    }
    template <typename T>
    static void IncludeInterfaceGuidOwner(const std::string& id, T* object) {
        Add(InterfacesWithGUIDs(), Key<T>(), id, id, ToObject(object), Kind::Guid);
    }
    template <typename T>
    static void IncludeTaskObject(TaskObjectId id, T* component) {
        Add(TaskObjects(), Key<T>(), id, TaskObjectIdText(id), ToObject(component), Kind::TaskId);
    }
    template <typename T>
    static void IncludeIdLessObject(T* object) {
        Engine::Object* base = ToObject(object);
        if (base == nullptr) return;
        Add(IdLessObjects(), Key<T>(), base->GetInstanceId(), std::to_string(base->GetInstanceId()), base,
            Kind::IdLess);
    }

    // ---- removal (nothing while removals are paused) ----
    template <typename T>
    static void Exclude(int id) {
        Remove(ConfigurableObjects(), Key<T>(), id);
    }
    template <typename T>
    static void ExcludeGuidOwner(const std::string& id) {
        Remove(ObjectsWithGUIDs(), Key<T>(), id);
    }
    template <typename T>
    static void ExcludeInterfaceGuidOwner(const std::string& id) {
        Remove(InterfacesWithGUIDs(), Key<T>(), id);
    }
    template <typename T>
    static void ExcludeTaskObject(TaskObjectId id) {
        Remove(TaskObjects(), Key<T>(), id);
    }
    template <typename T>
    static void ExcludeIdLessObject(T* object) {
        Engine::Object* base = ToObject(object);
        if (base != nullptr) Remove(IdLessObjects(), Key<T>(), base->GetInstanceId());
    }

    // ---- lookups: null when missing (reported unless expected) or not a T ----
    template <typename T>
    static T* Get(int objectId, bool isNullExpected = false) {
        return Lookup<T>(ConfigurableObjects(), objectId, isNullExpected, "Object with id ", std::to_string(objectId));
    }
    template <typename T>
    static T* GetGuidOwner(const std::string& guid, bool isNullExpected = false) {
        return Lookup<T>(ObjectsWithGUIDs(), guid, isNullExpected, "Object with GUID ", guid);
    }
    template <typename T>
    static T* GetInterfaceGuidOwner(const std::string& guid, bool isNullExpected = false) {
        return Lookup<T>(InterfacesWithGUIDs(), guid, isNullExpected, "Object with GUID ", guid);
    }
    template <typename T>
    static T* GetTaskObject(TaskObjectId taskId, bool isNullExpected = false) {
        return Lookup<T>(TaskObjects(), taskId, isNullExpected, "Object with TASK ID ", TaskObjectIdText(taskId));
    }
    // True when a live T is registered under the GUID; no message.
    template <typename T>
    static bool TryGetGuidOwner(const std::string& guid, T*& owner) {
        owner = GetGuidOwner<T>(guid, true);
        return owner != nullptr;
    }
    // The first object under the id over all type keys, in type-key order.
    static Engine::Object* GetFirstTaskObject(TaskObjectId taskId);
    // T's GUID map itself; null when T has none.
    template <typename T>
    static const GuidMap* GetGuidOwners() {
        auto found = ObjectsWithGUIDs().find(Key<T>());
        return found == ObjectsWithGUIDs().end() ? nullptr : &found->second;
    }
    // New lists of T's live entries, in insertion order.
    template <typename T>
    static std::vector<T*> GetAllConfigurable() {
        return All<T>(ConfigurableObjects());
    }
    template <typename T>
    static std::vector<T*> GetAllGuidOwners() {
        return All<T>(ObjectsWithGUIDs());
    }
    template <typename T>
    static std::vector<T*> GetAllIdLess() {
        return All<T>(IdLessObjects());
    }
    // Calls visit(T*) for each live id-less T in insertion order, without a list;
    // visit must not change the registry.
    template <typename T, typename Visit>
    static void ForEachIdLess(Visit&& visit) {
        auto inner = IdLessObjects().find(Key<T>());
        if (inner == IdLessObjects().end()) return;
        for (const auto& entry : inner->second)
            if (T* object = dynamic_cast<T*>(entry.second.Get())) visit(object);
    }
    template <typename T>
    static bool HasGuidOwnersOfType() {
        return GetGuidOwners<T>() != nullptr;
    }

    // ---- control ----
    static void PauseExcluding(bool pause) { _isExcludingPaused = pause; }
    static bool IsExcludingPaused() { return _isExcludingPaused; }
    // Empties every map; the pause flag stays.
    static void Clear();

    // Also receives every message given to the framework logger; null for none.
    static void SetMessageListener(std::function<void(const std::string&)> listener);

private:
    enum class Kind { Id, Guid, TaskId, IdLess };

    template <typename K, typename Hash = std::hash<K>>
    using Outer = Engine::OrderedMap<std::type_index, Engine::OrderedMap<K, Engine::Ref<Engine::Object>, Hash>>;
    using IdMaps = Outer<int>;
    using GuidMaps = Outer<std::string>;
    using TaskMaps = Outer<TaskObjectId, TaskObjectIdHash>;
    using IdLessMaps = Outer<std::uint64_t>;

    static IdMaps& ConfigurableObjects();
    static GuidMaps& ObjectsWithGUIDs();
    static GuidMaps& InterfacesWithGUIDs();
    static TaskMaps& TaskObjects();
    static IdLessMaps& IdLessObjects();

    template <typename T>
    static std::type_index Key() {
        return std::type_index(typeid(T));
    }

    template <typename T>
    static Engine::Object* ToObject(T* object) {
        if (object == nullptr) return nullptr;
        if constexpr (std::is_base_of_v<Engine::Object, T>) return static_cast<Engine::Object*>(object);
        else return dynamic_cast<Engine::Object*>(object);
    }

    static void Report(const std::string& message);
    static void ReportWarning(const std::string& message);
    static std::string TypeName(std::type_index type);
    static std::string DuplicateMessage(Kind kind, const std::string& keyText, const Engine::Object& added,
                                        const Engine::Ref<Engine::Object>& registered, bool& composed);

    template <typename Maps, typename K>
    static void Add(Maps& maps, std::type_index type, const K& key, const std::string& keyText, Engine::Object* object,
                    Kind kind) {
        if (object == nullptr) return;
        auto& inner = maps[type];
        auto found = inner.find(key);
        if (found == inner.end()) {
            inner.insert(key, Engine::Ref<Engine::Object>(object));
            return;
        }
        bool composed = true;
        const std::string message = DuplicateMessage(kind, keyText, *object, found->second, composed);
        if (composed) Report(message);
        else ReportWarning(message);
    }

    template <typename Maps, typename K>
    static void Remove(Maps& maps, std::type_index type, const K& key) {
        if (_isExcludingPaused) return;
        auto inner = maps.find(type);
        if (inner == maps.end()) return;
        inner->second.erase(key);
        if (inner->second.empty()) maps.erase(inner);
    }

    template <typename T, typename Maps, typename K>
    static T* Lookup(const Maps& maps, const K& key, bool isNullExpected, const char* prefix,
                     const std::string& keyText) {
        auto inner = maps.find(Key<T>());
        if (inner != maps.end()) {
            auto found = inner->second.find(key);
            if (found != inner->second.end()) return dynamic_cast<T*>(found->second.Get());
        }
        if (!isNullExpected)
            Report(prefix + keyText + " of type " + TypeName(Key<T>()) + " is not found in the registry.");
        return nullptr;
    }

    template <typename T, typename Maps>
    static std::vector<T*> All(const Maps& maps) {
        std::vector<T*> result;
        auto inner = maps.find(Key<T>());
        if (inner == maps.end()) return result;
        result.reserve(inner->second.size());
        for (const auto& entry : inner->second)
            if (T* object = dynamic_cast<T*>(entry.second.Get())) result.push_back(object);
        return result;
    }

    static inline bool _isExcludingPaused = false;
};

}  // namespace Tundralis
