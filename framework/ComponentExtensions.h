#pragma once

#include <algorithm>
#include <any>
#include <array>
#include <limits>
#include <optional>
#include <functional>
#include <iterator>
#include <memory>
#include <ranges>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <unordered_map>
#include <utility>
#include <vector>

#include "framework/ArgumentError.h"
#include "framework/EnumTraits.h"
#include "framework/InvalidCastError.h"
#include "framework/MissingMemberError.h"
#include "framework/SerializableGuid.h"
#include "framework/SerializableType.h"
#include "framework/TypeExtensions.h"
#include "platform/async/CancellationToken.h"
#include "platform/async/Task.h"
#include "platform/camera/Bounds.h"
#include "platform/core/Color.h"
#include "platform/core/GameObject.h"
#include "platform/core/Runtime.h"
#include "platform/core/TypeRegistry.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/tween/Ease.h"
#include "platform/tween/Sequence.h"

namespace Engine {
class Animator;
class AnimationClip;
}  // namespace Engine

namespace Brask {

// Static utilities: scene-space queries and motion helpers, collection
// helpers, creation of classes chosen in data, and named private fields. Collections are passed by pointer; a missing
// collection, predicate or action throws ArgumentNullError naming it.
class ComponentExtensions {
public:
    // Scene space (ComponentExtensionsScene.cpp). The queries share two
    // buffers of 20 results and copy out what they return, so they allocate
    // nothing (SortedHits and FindObjectsByTypeInsideColliderBounds do).

    static constexpr float MinNavmeshBoundsSize = 0.001f;
    static constexpr int BufferSize = 20;
    enum class Axis { None = 0, X = 1, Y = 2, Z = 4 };

    // The nearest hit of the ray; equal distances keep the one reported first.
    static bool ClosestHit(const Engine::Ray& ray, float distance, Engine::RaycastHit& resultHit,
                           int layerMask = Engine::Physics::AllLayers,
                           Engine::QueryTriggerInteraction triggers = Engine::QueryTriggerInteraction::UseGlobal);
    // The hits whose collider still exists, nearest first (equal distances in
    // report order); none when nothing was hit.
    static bool SortedHits(const Engine::Ray& ray, float distance, std::optional<std::vector<Engine::RaycastHit>>& result,
                           int layerMask = Engine::Physics::AllLayers,
                           Engine::QueryTriggerInteraction triggers = Engine::QueryTriggerInteraction::UseGlobal);
    static bool ClosestSphereCastHit(const Engine::Ray& ray, float radius, float distance, Engine::RaycastHit& resultHit,
                                     int layerMask = Engine::Physics::AllLayers);

    // The nearest hit whose collider's own object carries a T.
    template <typename T>
    static bool ClosestHitOfType(const Engine::Ray& ray, float distance, Engine::RaycastHit& resultHit, T*& component,
                                 int layerMask = Engine::Physics::AllLayers,
                                 Engine::QueryTriggerInteraction triggers = Engine::QueryTriggerInteraction::UseGlobal) {
        resultHit = Engine::RaycastHit{};
        component = nullptr;
        const int count = Engine::Physics::RaycastNonAlloc(ray, s_closestHitResultBuffer, distance, layerMask, triggers);
        return NearestOfType(count, resultHit, component);
    }

    // The same over a swept sphere; each candidate is tested for a T.
    template <typename T>
    static bool ClosestSphereCastHitOfType(const Engine::Ray& ray, float radius, float distance,
                                           Engine::RaycastHit& resultHit, int layerMask = Engine::Physics::AllLayers) {
        resultHit = Engine::RaycastHit{};
        T* component = nullptr;
        const int count = Engine::Physics::SphereCastNonAlloc(ray, radius, s_closestHitResultBuffer, distance, layerMask);
        return NearestOfType(count, resultHit, component);
    }

    // The overlapping collider carrying a T whose nearest point is nearest
    // to `center` (0 inside); ties keep the earlier one.
    template <typename T>
    static bool ClosestOverlapOfType(const glm::vec3& center, float radius, Engine::Collider*& closest,
                                     int layerMask = Engine::Physics::AllLayers) {
        closest = nullptr;
        const int count = Engine::Physics::OverlapSphereNonAlloc(center, radius, s_closestCollidersBuffer, layerMask);
        float best = std::numeric_limits<float>::max();
        for (int i = 0; i < count; ++i) {
            Engine::Collider* collider = s_closestCollidersBuffer[static_cast<size_t>(i)];
            if (collider == nullptr || collider->GetComponent<T>() == nullptr) continue;
            const float distanceTo = glm::length(collider->ClosestPoint(center) - center);
            if (distanceTo < best) {
                best = distanceTo;
                closest = collider;
            }
        }
        return closest != nullptr;
    }

    // Every T of the loaded scenes (inactive ones too) whose position lies in
    // the collider's world box; meant for one-time set-up.
    template <typename T>
    static std::vector<T*> FindObjectsByTypeInsideColliderBounds(const Engine::Collider* searchCollider) {
        std::vector<T*> found;
        if (searchCollider == nullptr) return found;
        const Engine::Bounds box = searchCollider->GetBounds();
        Engine::Runtime* runtime = Engine::Runtime::TryCurrent();
        if (runtime == nullptr) return found;
        for (Engine::Component* component : runtime->FindObjectsOfType<Engine::Component>(true)) {
            if (component->IsMarkedForDestroy()) continue;
            auto* typed = dynamic_cast<T*>(component);
            if (typed == nullptr || !box.Contains(component->GetTransform()->GetPosition())) continue;
            found.push_back(typed);
        }
        return found;
    }

    static bool TryGetColliderBounds(const Engine::Collider* collider, Engine::Bounds& bounds);
    static bool IsValidNavmeshBounds(const Engine::Bounds& bounds);
    // The union of the world boxes of every solid collider on the object and
    // below it, inactive ones included, grown from the first one's box (an
    // all-zero box when there is none).
    static Engine::Bounds GetBounds(const Engine::GameObject& object);

    static bool IsSameDirectionAs(glm::vec3 dir, glm::vec3 otherDir, bool ignoreYAxis, float angleToleranceDeg);
    static glm::vec3 DirectionOf(Axis axis, const Engine::Transform& t, bool positive = true);
    // The world-space axis, once (the same as DirectionOf).
    static glm::vec3 WorldDirectionOf(Axis axis, const Engine::Transform& t, bool positive = true);
    static glm::vec3 WithX(glm::vec3 v, float value) { return {value, v.y, v.z}; }
    static glm::vec3 WithY(glm::vec3 v, float value) { return {v.x, value, v.z}; }
    static glm::vec3 WithZ(glm::vec3 v, float value) { return {v.x, v.y, value}; }

    // A circle in the transform's right/forward plane through the debug lines.
    static void DrawCircleXZ(const Engine::Transform& t, float radius, const Engine::Color& color, int segments = 36,
                             float duration = 0.0f, bool depthTest = true);
    // "Root/Parent/Name".
    static std::string GetHierarchyPath(const Engine::Component& component);
    // Depth first below `parent` (not `parent` itself), exact name.
    static Engine::Transform* FindRecursive(const Engine::Transform& parent, std::string_view childName);

    template <typename T>
    static bool HasComponent(const Engine::GameObject* object) {
        return object != nullptr && object->GetComponent<T>() != nullptr;
    }
    template <typename T>
    static bool HasComponent(const Engine::Component* component) {
        return component != nullptr && HasComponent<T>(component->GetGameObject());
    }

    // The items, in order, that still exist, are active unless
    // `includeInactive`, and whose transform is `parent` or below it.
    template <typename T>
    static std::vector<T*> GetItemsThatAreChildsOfTransform(const std::vector<T*>& items, const Engine::Transform* parent,
                                                            bool includeInactive) {
        std::vector<T*> found;
        for (T* item : items) {
            if (item == nullptr || item->IsMarkedForDestroy()) continue;
            if (!includeInactive && !item->GetGameObject()->IsActiveInHierarchy()) continue;
            if (parent != nullptr && item->GetTransform()->IsChildOf(parent)) found.push_back(item);
        }
        return found;
    }

    // Turns towards `dir` at `rotationSpeed` degrees a second until within
    // `angleThreshold` (at least 0.0001); ends as cancelled on the token.
    static Engine::Task<void> RotateTransformTowardsDirectionAsync(Engine::GameObject* object, glm::vec3 dir,
                                                                   float rotationSpeed, bool ignoreYAxis,
                                                                   float angleThreshold,
                                                                   Engine::CancellationToken token = {});
    // Turns to `targetRotation` over `duration` seconds, then sets it exactly;
    // cancelled, it keeps the rotation reached.
    static Engine::Task<void> RotateToAsync(Engine::GameObject* object, glm::quat targetRotation, float duration,
                                            Engine::CancellationToken token = {}, bool useSlerp = true);
    // Moves and turns `from` to `to`'s pose (read once) over `duration`;
    // throws ArgumentNullError "from" / "to".
    static Engine::Sequence TweenToTransform(Engine::Transform* from, const Engine::Transform* to, float duration,
                                             std::function<void()> onComplete = {}, Engine::Ease ease = Engine::Ease::InOutQuad,
                                             bool useLocalSpace = false, bool useShortestRotationPath = true);
    static void AnimateObjectAppear(bool isAppear, Engine::GameObject* objectToAnimate, float duration,
                                    std::function<void()> actionOnAppear = {});
    static void AnimateObjectDisappear(Engine::GameObject* objectToAnimate, float duration,
                                       std::function<void()> actionOnDisappear = {});
    // Authoring aids; in the game they answer empty.
    static std::vector<SerializableGuid> GetSelectedPointsIds() { return {}; }
    static bool TryGetClipFromState(const Engine::Animator*, std::string_view, const Engine::AnimationClip*& clip,
                                    bool = false) {
        clip = nullptr;
        return false;
    }

    // Collections.
    // Collections.

    // Adds the item when the collection does not hold it yet; true when added.
    template <typename Collection, typename T>
    static bool AddDistinct(Collection* source, const T& item) {
        RequireArgument(source, "source");
        if (std::find(std::begin(*source), std::end(*source), item) != std::end(*source)) return false;
        if constexpr (requires { source->push_back(item); })
            source->push_back(item);
        else
            source->insert(item);
        return true;
    }

    // True when every element satisfies the predicate (true when empty).
    template <typename Range, typename Predicate>
    static bool All(const Range* array, const Predicate& predicate) {
        RequireArgument(array, "array");
        RequireCallable(predicate, "predicate");
        for (const auto& element : *array)
            if (!predicate(element)) return false;
        return true;
    }

    template <typename Range, typename T>
        requires(!std::is_invocable_v<const T&, const std::ranges::range_value_t<Range>&>)
    static bool Contains(const Range* array, const T& item) {
        RequireArgument(array, "array");
        for (const auto& element : *array)
            if (element == item) return true;
        return false;
    }

    template <typename Range, typename Predicate>
        requires std::is_invocable_r_v<bool, const Predicate&, const std::ranges::range_value_t<Range>&>
    static bool Contains(const Range* source, const Predicate& predicate) {
        RequireArgument(source, "source");
        RequireCallable(predicate, "predicate");
        for (const auto& element : *source)
            if (predicate(element)) return true;
        return false;
    }

    // The first element that satisfies the predicate, else the value-initialised element.
    template <typename Range, typename Predicate>
    static std::ranges::range_value_t<Range> Find(const Range* collection, const Predicate& predicate) {
        RequireArgument(collection, "collection");
        RequireCallable(predicate, "predicate");
        for (const auto& element : *collection)
            if (predicate(element)) return element;
        return std::ranges::range_value_t<Range>{};
    }

    // The first element that is a TTarget and satisfies the predicate (called
    // with a TTarget*), else null. Elements are pointers or smart pointers.
    template <typename TTarget, typename Range, typename Predicate>
    static TTarget* Find(const Range* source, const Predicate& predicate) {
        RequireArgument(source, "source");
        RequireCallable(predicate, "predicate");
        for (const auto& element : *source) {
            auto* target = dynamic_cast<TTarget*>(RawPointer(element));
            if (target != nullptr && predicate(target)) return target;
        }
        return nullptr;
    }

    template <typename List, typename Match>
    static int FindIndex(const List* list, const Match& match) {
        RequireArgument(list, "list");
        RequireCallable(match, "match");
        int index = 0;
        for (const auto& element : *list) {
            if (match(element)) return index;
            ++index;
        }
        return -1;
    }

    template <typename Range, typename T>
    static int IndexOf(const Range* items, const T& itemToFind) {
        RequireArgument(items, "items");
        int index = 0;
        for (const auto& element : *items) {
            if (element == itemToFind) return index;
            ++index;
        }
        return -1;
    }

    template <typename Range, typename Action>
    static void ForEach(Range* collection, const Action& action) {
        RequireArgument(collection, "collection");
        RequireCallable(action, "action");
        for (auto& element : *collection) action(element);
    }

    // Removes every entry whose (key, value) pair satisfies the predicate.
    // Keys are collected first, so the map is not changed while walked.
    template <typename Map, typename Predicate>
    static void RemoveAll(Map* map, const Predicate& predicate) {
        RequireArgument(map, "map");
        RequireCallable(predicate, "predicate");
        std::vector<std::remove_cvref_t<decltype(std::begin(*map)->first)>> keys;
        for (const auto& entry : *map)
            if (predicate(entry)) keys.push_back(entry.first);
        for (const auto& key : keys) map->erase(key);
    }

    // The declared single-bit members set in value, ascending as unsigned numbers.
    template <NamedEnum E>
    static std::vector<E> ToFlagValues(E value) {
        using U = std::make_unsigned_t<std::underlying_type_t<E>>;
        const U bits = static_cast<U>(value);
        std::vector<E> flags;
        for (const auto& member : EnumTraits<E>::Members) {
            const U bit = static_cast<U>(member.value);
            if (bit != 0 && (bit & (bit - 1)) == 0 && (bits & bit) != 0) flags.push_back(member.value);
        }
        std::stable_sort(flags.begin(), flags.end(), [](E a, E b) { return static_cast<U>(a) < static_cast<U>(b); });
        return flags;
    }

    // Creation of classes chosen in data, through Engine::TypeRegistry::Global().

    // A new targetType created as R through its registered constructor taking
    // exactly these argument types (a string literal counts as std::string).
    // Throws InvalidCastError when targetType is no R, MissingMemberError when
    // no constructor fits.
    template <typename R, typename... Args>
    static std::unique_ptr<R> CreateInstance(std::type_index targetType, Args&&... args) {
        if (!TypeExtensions::InheritsOrImplements(targetType, typeid(R)))
            throw InvalidCastError("TargetType " + TypeExtensions::GetName(targetType) + " does not implements or inherits " +
                                   TypeExtensions::GetName(typeid(R)));
        const auto* info = Engine::TypeRegistry::Global().FindByType(targetType);
        if (info == nullptr || !HasConstructor<R, ArgType<Args>...>(*info))
            throw MissingMemberError("Constructor on '" + TypeExtensions::GetName(targetType) +
                                     "' not found with provided arguments (" + ArgumentNames<ArgType<Args>...>() + ").");
        return Engine::TypeRegistry::Global().CreateAs<R, ArgType<Args>...>(*info, ArgType<Args>(std::forward<Args>(args))...);
    }

    // The same for a type found by name; a missing type throws ArgumentNullError "targetType".
    template <typename R, typename... Args>
    static std::unique_ptr<R> CreateInstance(const Engine::TypeRegistry::TypeInfo* targetType, Args&&... args) {
        if (targetType == nullptr) throw ArgumentNullError("targetType");
        return CreateInstance<R>(targetType->type, std::forward<Args>(args)...);
    }

    // The same for an authored reference; one that resolves to no class throws
    // ArgumentNullError "targetType".
    template <typename R, typename... Args>
    static std::unique_ptr<R> CreateInstance(const SerializableType& targetType, Args&&... args) {
        const auto type = targetType.Type();
        if (!type) throw ArgumentNullError("targetType");
        return CreateInstance<R>(*type, std::forward<Args>(args)...);
    }

    // Named private fields.

    // Makes `field` of T reachable by name for SetComponentValue/GetComponentValue.
    template <typename T, typename V>
    static void RegisterField(const std::string& fieldName, V T::*field) {
        Fields()[typeid(T)].insert_or_assign(fieldName, FieldEntry{std::any(field), typeid(V)});
    }

    // Sets the registered field of T on target. An unknown field or a missing
    // target is logged on the engine's error log and nothing changes; a value
    // of another type than the field throws ArgumentError.
    template <typename T, typename V>
    static void SetComponentValue(T* target, std::string_view fieldName, V&& value) {
        using Value = ArgType<V>;
        const FieldEntry* entry = FindField(typeid(T), fieldName);
        if (entry == nullptr) {
            LogMissingField(fieldName, TypeExtensions::GetName(typeid(T)));
            return;
        }
        if (target == nullptr) {
            LogMissingTarget();
            return;
        }
        const auto* member = std::any_cast<Value T::*>(&entry->member);
        if (member == nullptr)
            throw ArgumentError("Object of type '" + TypeExtensions::GetFullName(typeid(Value)) +
                                "' cannot be converted to type '" + TypeExtensions::GetFullName(entry->valueType) + "'.");
        target->**member = Value(std::forward<V>(value));
    }

    // The registered field of T read from source. Throws ArgumentNullError for
    // a missing source, MissingMemberError for an unknown field and
    // InvalidCastError when the field is no W.
    template <typename T, typename W>
    static W GetComponentValue(const T* source, std::string_view fieldName) {
        if (source == nullptr) throw ArgumentNullError("source");
        const FieldEntry* entry = FindField(typeid(T), fieldName);
        if (entry == nullptr)
            throw MissingMemberError("Field '" + std::string(fieldName) + "' not found on '" +
                                     TypeExtensions::GetName(typeid(T)) + "'.");
        const auto* member = std::any_cast<W T::*>(&entry->member);
        if (member == nullptr)
            throw InvalidCastError("Unable to cast object of type '" + TypeExtensions::GetName(entry->valueType) +
                                   "' to type '" + TypeExtensions::GetName(typeid(W)) + "'.");
        return source->**member;
    }

private:
    static inline std::array<Engine::RaycastHit, BufferSize> s_closestHitResultBuffer{};
    static inline std::array<Engine::Collider*, BufferSize> s_closestCollidersBuffer{};

    template <typename T>
    static bool NearestOfType(int count, Engine::RaycastHit& resultHit, T*& component) {
        float best = std::numeric_limits<float>::max();
        int held = -1;
        for (int i = 0; i < count; ++i) {
            const Engine::RaycastHit& hit = s_closestHitResultBuffer[static_cast<size_t>(i)];
            Engine::Collider* collider = hit.GetCollider();
            if (collider == nullptr || !(hit.distance < best)) continue;
            T* typed = collider->GetComponent<T>();
            if (typed == nullptr) continue;
            best = hit.distance;
            held = i;
            component = typed;
        }
        if (held < 0) return false;
        resultHit = s_closestHitResultBuffer[static_cast<size_t>(held)];
        return true;
    }

    // Text literals stand for std::string; everything else goes by its decayed type.
    template <typename A>
    using ArgType = std::conditional_t<std::is_same_v<std::decay_t<A>, const char*> || std::is_same_v<std::decay_t<A>, char*>,
                                       std::string, std::decay_t<A>>;

    struct FieldEntry {
        std::any member;  // V T::*
        std::type_index valueType;
    };

    template <typename P>
    static void RequireArgument(const P* pointer, const char* name) {
        if (pointer == nullptr) throw ArgumentNullError(name);
    }

    template <typename F>
    struct IsStdFunction : std::false_type {};
    template <typename Signature>
    struct IsStdFunction<std::function<Signature>> : std::true_type {};

    // Only std::function and function pointers can be missing.
    template <typename F>
    static void RequireCallable(const F& callable, const char* name) {
        if constexpr (std::is_pointer_v<F> || IsStdFunction<F>::value)
            if (!callable) throw ArgumentNullError(name);
    }

    template <typename E>
    static auto* RawPointer(const E& element) {
        if constexpr (std::is_pointer_v<E>)
            return element;
        else if constexpr (requires { element.Get(); })
            return element.Get();  // Engine::Ref
        else
            return element.get();
    }

    template <typename R, typename... Args>
    static bool HasConstructor(const Engine::TypeRegistry::TypeInfo& info) {
        auto byBase = info.constructors.find(typeid(R));
        return byBase != info.constructors.end() && byBase->second.count(typeid(std::tuple<Args...>)) != 0;
    }

    template <typename A>
    static std::string ArgumentName() {
        using Bare = std::remove_cv_t<std::remove_pointer_t<A>>;
        if constexpr (requires { typename Bare::element_type; })
            return TypeExtensions::GetName(typeid(typename Bare::element_type));
        else
            return TypeExtensions::GetName(typeid(Bare));
    }

    template <typename... Args>
    static std::string ArgumentNames() {
        std::string names;
        ((names += (names.empty() ? "" : ", ") + ArgumentName<Args>()), ...);
        return names;
    }

    static std::unordered_map<std::type_index, std::unordered_map<std::string, FieldEntry>>& Fields();
    static const FieldEntry* FindField(std::type_index type, std::string_view fieldName);
    static void LogMissingField(std::string_view fieldName, const std::string& className);
    static void LogMissingTarget();
};

}  // namespace Brask
