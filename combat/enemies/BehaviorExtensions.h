#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <unordered_map>
#include <utility>
#include <vector>

#include <glm/vec3.hpp>

#include "combat/enemies/tasks/SharedVariable.h"
#include "platform/bt/BehaviourTreeOwner.h"
#include "platform/bt/BtBlackboard.h"

namespace Tundralis::Gameplay::Enemies {

// A per-tree cache of the tree's variables by name, with the values they had
// when it was built (the authored ones: the enemy builds it at warm-up
// before it writes anything), so a variable is set by name with one lookup
// and a pooled enemy starts every life from the asset's values. The caches
// live in a table keyed weakly by the tree: one lives exactly as long as its
// tree. Failures go to the framework's error log and never stop the caller.
class BehaviorExtensions {
public:
    struct VariableCache {
        const Engine::BehaviourTree* Source = nullptr;
        std::uint32_t SourceGeneration = 0;
        bool IsInitialized = false;
        // Name -> blackboard index.
        std::unordered_map<std::string, std::size_t, Engine::BtNameHash, std::equal_to<>> Variables;
        // Blackboard index -> kind, as built.
        std::vector<Engine::BtVariableKind> VariableTypes;
        // Blackboard index -> value when built.
        std::vector<Engine::BtValue> DefaultValues;
        // Blackboard index -> the registered class an object variable is declared
        // for, resolved when built (none: no class, or one not registered then).
        std::vector<std::optional<std::type_index>> DeclaredTypes;
    };

    static void WarmUpVariableCache(Engine::BehaviourTreeOwner* tree);
    static void InvalidateVariableCache(Engine::BehaviourTreeOwner* tree);
    static bool TryGetCachedVariable(Engine::BehaviourTreeOwner* tree, std::string_view name, std::size_t& index);
    static bool TryGetCachedVariableType(Engine::BehaviourTreeOwner* tree, std::string_view name,
                                         Engine::BtVariableKind& kind);
    // The variable's index when it holds that kind; failures are logged.
    static bool TryGetTypedVariable(Engine::BehaviourTreeOwner* tree, std::string_view name, Engine::BtVariableKind kind,
                                    std::size_t& index);

    // The variable's index when it is an object variable that can hold a
    // TVariable's class: declared for that class, for a base of it or for no
    // class (a declared class the registry does not know passes only when the
    // registry does not know the value's class either). Failures are logged.
    template <SharedVariableKind TVariable>
    static bool TryGetTypedVariable(Engine::BehaviourTreeOwner* tree, std::string_view name, std::size_t& index) {
        const std::type_index type = typeid(typename TVariable::ValueType);
        return TryGetObjectVariable(tree, name, type, type, TVariable::TypeName, index);
    }
    // Sets the variable only when it is a TVariable (above); otherwise the
    // value is dropped.
    template <SharedVariableKind TVariable>
    static bool TrySetVariableValue(Engine::BehaviourTreeOwner* tree, std::string_view name,
                                    typename TVariable::ValueType* value) {
        using T = typename TVariable::ValueType;
        std::size_t index = 0;
        // A value of a class derived from the kind's fits a variable declared for that class.
        const std::type_index type = typeid(T);
        const std::type_index held = value != nullptr ? std::type_index(typeid(*value)) : type;
        if (!TryGetObjectVariable(tree, name, type, held, TVariable::TypeName, index)) return false;
        Engine::Object* object = nullptr;
        if constexpr (std::is_convertible_v<T*, Engine::Object*>) object = value;
        else object = dynamic_cast<Engine::Object*>(value);
        tree->Tree().Blackboard().SetAt(index, Engine::Ref<Engine::Object>(object));
        return true;
    }

    // One per kind a component writes; a failed lookup drops the value.
    static bool TrySetVariableValue(Engine::BehaviourTreeOwner* tree, std::string_view name, bool value);
    static bool TrySetVariableValue(Engine::BehaviourTreeOwner* tree, std::string_view name, int value);
    static bool TrySetVariableValue(Engine::BehaviourTreeOwner* tree, std::string_view name, float value);
    static bool TrySetVariableValue(Engine::BehaviourTreeOwner* tree, std::string_view name, const glm::vec3& value);
    static bool TrySetVariableValue(Engine::BehaviourTreeOwner* tree, std::string_view name, Engine::Transform* value);
    // Scene objects and settings (enemy, character, world object, mover, ...).
    static bool TrySetVariableValue(Engine::BehaviourTreeOwner* tree, std::string_view name, Engine::Object* value);
    // Through the untyped setter: any kind, checked against the variable's.
    static bool TrySetVariableValue(Engine::BehaviourTreeOwner* tree, std::string_view name, const Engine::BtValue& value);

    // The value as T; the default of T (logged) for a missing name or another kind.
    template <typename T>
    static T GetVariableValue(Engine::BehaviourTreeOwner* tree, std::string_view name);

    static void ResetCachedVariablesToDefaults(Engine::BehaviourTreeOwner* tree);

    // The tree's cache, made or rebuilt when missing or built from another variable source.
    static VariableCache& GetVariableCache(Engine::BehaviourTreeOwner& tree);
    // Caches held, dead trees' included until the next build prunes them.
    static std::size_t CacheCount();

private:
    // An object variable whose declared class a value of `kindType` (dynamically
    // `valueType`) belongs to; the failure names `variableTypeName`.
    static bool TryGetObjectVariable(Engine::BehaviourTreeOwner* tree, std::string_view name, std::type_index kindType,
                                     std::type_index valueType, std::string_view variableTypeName, std::size_t& index);
    static void Rebuild(Engine::BehaviourTreeOwner& tree, VariableCache& cache);
    static bool Lookup(Engine::BehaviourTreeOwner* tree, std::string_view name, std::size_t& index,
                       const VariableCache** cache = nullptr);
    static void ReportReadFailure(std::string_view name, const char* reason);
};

template <typename T>
T BehaviorExtensions::GetVariableValue(Engine::BehaviourTreeOwner* tree, std::string_view name) {
    std::size_t index = 0;
    if (!Lookup(tree, name, index)) return T{};
    const Engine::BtBlackboard& blackboard = tree->Tree().Blackboard();
    if (index >= blackboard.Count() || blackboard.KindAt(index) != Engine::BtKindOf<T>()) {
        ReportReadFailure(name, Engine::BtVariableKindName(Engine::BtKindOf<T>()));
        return T{};
    }
    return blackboard.ValueAt<T>(index);
}

}  // namespace Tundralis::Gameplay::Enemies
