#pragma once

#include <algorithm>
#include <any>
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
#include "framework/SerializableType.h"
#include "framework/TypeExtensions.h"
#include "platform/core/TypeRegistry.h"

namespace Brask {

// Static utilities: collection helpers, creation of classes chosen in data,
// and named private fields. Collections are passed by pointer; a missing
// collection, predicate or action throws ArgumentNullError naming it.
class ComponentExtensions {
public:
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
