/*
 * Finds and writes the blackboard variables of behaviour trees by name, using a cache per tree
 * that maps each name to its index. Lookups pass through GetVariableCache, which creates a tree's
 * entry on first use and rebuilds it when the tree or its generation has changed. The setters
 * check the variable's kind against the cache before they write to the blackboard by index.
 * Building the cache also records the current values as defaults, so it has to happen before the
 * first write if ResetCachedVariablesToDefaults is to restore the starting values. The caches sit
 * in one static table without a lock, so calls must not overlap across threads.
 */
#include "combat/enemies/BehaviorExtensions.h"

#include <memory>

#include "framework/BraskLogger.h"
#include "platform/core/Log.h"
#include "platform/core/TypeRegistry.h"

namespace Tundralis::Gameplay::Enemies {

namespace {

using Engine::BtVariableKind;

// One tree's cache, together with the identity of the tree it was made for. The table key is only
// an address, which a later tree may take over.
struct Entry {
    // Held weakly, so the block cannot be reused by another tree while the entry stands.
    std::weak_ptr<Engine::ObjectLife> life;
    // Compared by address and not dereferenced; whether the tree still lives is asked through the
    // weak pointer.
    const Engine::ObjectLife* lifeBlock = nullptr;
    BehaviorExtensions::VariableCache cache;
};

// The weak table: a tree whose object was freed (or whose address a new tree took) finds no cache.
std::unordered_map<const Engine::BehaviourTreeOwner*, Entry>& Table() {
    // An unordered_map keeps references to its elements valid while others are added or removed,
    // so a cache reference lasts until its own entry goes.
    static std::unordered_map<const Engine::BehaviourTreeOwner*, Entry> table;
    return table;
}

// The entry was made for this very tree (not an earlier one at the same address).
bool IsEntryOf(const Entry& entry, const Engine::BehaviourTreeOwner& tree) { return entry.lifeBlock == tree.Life().get(); }

// Dead in two cases: the life block is gone, or something still holds the block but its object
// pointer has been cleared.
bool IsDead(const Entry& entry) {
    const std::shared_ptr<Engine::ObjectLife> life = entry.life.lock();
    return life == nullptr || life->object == nullptr;
}

}  // namespace

// The reference stays valid until this tree's entry is erased, but its contents change whenever a
// later call rebuilds the cache.
BehaviorExtensions::VariableCache& BehaviorExtensions::GetVariableCache(Engine::BehaviourTreeOwner& tree) {
    auto& table = Table();
    auto found = table.find(&tree);
    if (found == table.end() || !IsEntryOf(found->second, tree)) {
        // Dead entries are swept only when an entry is about to be added, so a hit costs no scan.
        // With A and a freed B in the table, the first lookup for C removes B and adds C, leaving
        // two. The sweep may also remove the entry found points to, which is why found is assigned
        // again below.
        std::erase_if(table, [](const auto& item) { return IsDead(item.second); });
        found = table.insert_or_assign(&tree, Entry{tree.Life(), tree.Life().get(), VariableCache{}}).first;
    }
    VariableCache& cache = found->second.cache;
    // The generation catches a tree that changed in place, where the address alone would still
    // match.
    if (!cache.IsInitialized || cache.Source != &tree.Tree() || cache.SourceGeneration != tree.Tree().Generation())
        Rebuild(tree, cache);
    return cache;
}

// Refills the cache from the blackboard. The three vectors run parallel to it, one element per
// variable, so an index from the name map fits all of them.
void BehaviorExtensions::Rebuild(Engine::BehaviourTreeOwner& tree, VariableCache& cache) {
    const Engine::BtBlackboard& blackboard = tree.Tree().Blackboard();
    cache.Source = &tree.Tree();
    cache.SourceGeneration = tree.Tree().Generation();
    cache.Variables.clear();
    cache.VariableTypes.clear();
    cache.DefaultValues.clear();
    cache.DeclaredTypes.clear();
    cache.Variables.reserve(blackboard.Count());
    const Engine::TypeRegistry& registry = Engine::TypeRegistry::Global();
    for (std::size_t i = 0; i < blackboard.Count(); ++i) {
        const Engine::BtBlackboard::Variable& variable = blackboard.At(i);
        cache.VariableTypes.push_back(blackboard.KindAt(i));
        // The default is whatever the variable holds now. A rebuild after writes therefore takes
        // the written values as the new defaults.
        cache.DefaultValues.push_back(variable.value);
        const Engine::TypeRegistry::TypeInfo* declared =
            variable.objectClass.empty() ? nullptr : registry.Find(variable.objectClass);
        // Left empty both for a variable without a class and for a class not registered yet;
        // TryGetObjectVariable tries the second case again.
        cache.DeclaredTypes.push_back(declared != nullptr ? std::optional<std::type_index>(declared->type) : std::nullopt);
        // An unnamed variable keeps its place in the vectors but cannot be looked up. For the
        // names Target, an empty one and Speed, the vectors have three elements and the map holds
        // Target at 0 and Speed at 2.
        if (!variable.name.empty()) cache.Variables.emplace(variable.name, i);
    }
    cache.IsInitialized = true;
}

// Includes entries of dead trees that no sweep has removed yet.
std::size_t BehaviorExtensions::CacheCount() { return Table().size(); }

void BehaviorExtensions::WarmUpVariableCache(Engine::BehaviourTreeOwner* tree) {
    if (tree != nullptr) GetVariableCache(*tree);
}

// References to this tree's cache end here. The next lookup builds a new one and records the
// defaults afresh.
void BehaviorExtensions::InvalidateVariableCache(Engine::BehaviourTreeOwner* tree) {
    if (tree != nullptr) Table().erase(tree);
}

// The quiet lookup: a missing name is not logged, and index is left as it was.
bool BehaviorExtensions::TryGetCachedVariable(Engine::BehaviourTreeOwner* tree, std::string_view name,
                                              std::size_t& index) {
    if (tree == nullptr) return false;
    const VariableCache& cache = GetVariableCache(*tree);
    auto found = cache.Variables.find(name);
    if (found == cache.Variables.end()) return false;
    index = found->second;
    return true;
}

bool BehaviorExtensions::TryGetCachedVariableType(Engine::BehaviourTreeOwner* tree, std::string_view name,
                                                  BtVariableKind& kind) {
    std::size_t index = 0;
    if (!TryGetCachedVariable(tree, name, index)) return false;
    kind = GetVariableCache(*tree).VariableTypes[index];
    return true;
}

// Same search as TryGetCachedVariable, but a missing name is logged. A null tree fails without a
// message.
bool BehaviorExtensions::Lookup(Engine::BehaviourTreeOwner* tree, std::string_view name, std::size_t& index,
                                const VariableCache** cache) {
    if (tree == nullptr) return false;
    const VariableCache& held = GetVariableCache(*tree);
    auto found = held.Variables.find(name);
    if (found == held.Variables.end()) {
        Brask::BraskLogger::LogError("No variable with name " + std::string(name));
        return false;
    }
    index = found->second;
    if (cache != nullptr) *cache = &held;
    return true;
}

void BehaviorExtensions::ReportReadFailure(std::string_view name, const char* asked) {
    Engine::Log::Error("Variable " + std::string(name) + " cannot be read as " + asked);
}

bool BehaviorExtensions::TryGetTypedVariable(Engine::BehaviourTreeOwner* tree, std::string_view name,
                                             BtVariableKind kind, std::size_t& index) {
    const VariableCache* found = nullptr;
    if (!Lookup(tree, name, index, &found)) return false;
    const VariableCache& cache = *found;
    if (index >= cache.VariableTypes.size()) {
        Brask::BraskLogger::LogError("No variable type with name " + std::string(name));
        return false;
    }
    const BtVariableKind held = cache.VariableTypes[index];
    // The kinds must be equal; nothing is converted. Passing 5 to TrySetVariableValue picks the
    // int overload and fails on a float variable, while 5.0f succeeds.
    if (held != kind) {
        Brask::BraskLogger::LogError("Variable " + std::string(name) + " has type " + Engine::BtVariableKindName(held) +
                                     ", but " + Engine::BtVariableKindName(kind) + " was expected.");
        return false;
    }
    return true;
}

bool BehaviorExtensions::TryGetObjectVariable(Engine::BehaviourTreeOwner* tree, std::string_view name,
                                              std::type_index kindType, std::type_index valueType,
                                              std::string_view variableTypeName, std::size_t& index) {
    const VariableCache* found = nullptr;
    if (!Lookup(tree, name, index, &found)) return false;
    if (index >= found->VariableTypes.size()) {
        Brask::BraskLogger::LogError("No variable type with name " + std::string(name));
        return false;
    }
    const BtVariableKind held = found->VariableTypes[index];
    const std::string& declared = tree->Tree().Blackboard().At(index).objectClass;
    // An object variable that declares no class accepts any object type.
    bool fits = held == BtVariableKind::Object;
    if (fits && !declared.empty()) {
        // The value must be an object of the declared class. Resolved when the
        // cache was built, so a write allocates nothing; a class registered
        // later is looked up here.
        const Engine::TypeRegistry& registry = Engine::TypeRegistry::Global();
        std::optional<std::type_index> declaredType =
            index < found->DeclaredTypes.size() ? found->DeclaredTypes[index] : std::nullopt;
        if (!declaredType)
            if (const Engine::TypeRegistry::TypeInfo* late = registry.Find(declared)) declaredType = late->type;
        if (declaredType) {
            // It is enough that one of the two types is, by the registry, of the declared class.
            fits = registry.Is(kindType, *declaredType) || registry.Is(valueType, *declaredType);
        } else {
            // Neither class is known to the registry: nothing to tell them apart by.
            const Engine::TypeRegistry::TypeInfo* kindInfo = registry.FindByType(kindType);
            const Engine::TypeRegistry::TypeInfo* valueInfo = registry.FindByType(valueType);
            // With the declared class unknown, two unregistered types are let through, while a
            // registered one has to carry the declared name.
            fits = (kindInfo == nullptr && valueInfo == nullptr) || (kindInfo != nullptr && kindInfo->name == declared) ||
                   (valueInfo != nullptr && valueInfo->name == declared);
        }
    }
    if (!fits) {
        const std::string heldName =
            held == BtVariableKind::Object && !declared.empty() ? declared : Engine::BtVariableKindName(held);
        Brask::BraskLogger::LogError("Variable " + std::string(name) + " has type " + heldName + ", but " +
                                     std::string(variableTypeName) + " was expected.");
        return false;
    }
    return true;
}

namespace {

// The kind asked for follows from T at compile time, so the check and the SetAt call cannot
// disagree about the type.
template <typename T>
bool SetTyped(Engine::BehaviourTreeOwner* tree, std::string_view name, const T& value) {
    std::size_t index = 0;
    if (!BehaviorExtensions::TryGetTypedVariable(tree, name, Engine::BtKindOf<T>(), index)) return false;
    tree->Tree().Blackboard().SetAt<T>(index, value);
    return true;
}

}  // namespace

bool BehaviorExtensions::TrySetVariableValue(Engine::BehaviourTreeOwner* tree, std::string_view name, bool value) {
    return SetTyped(tree, name, value);
}
bool BehaviorExtensions::TrySetVariableValue(Engine::BehaviourTreeOwner* tree, std::string_view name, int value) {
    return SetTyped(tree, name, value);
}
bool BehaviorExtensions::TrySetVariableValue(Engine::BehaviourTreeOwner* tree, std::string_view name, float value) {
    return SetTyped(tree, name, value);
}
bool BehaviorExtensions::TrySetVariableValue(Engine::BehaviourTreeOwner* tree, std::string_view name,
                                             const glm::vec3& value) {
    return SetTyped(tree, name, value);
}
// Wrapped as a Transform reference, not a general Object one, so the kind demanded is the one that
// belongs to Transform.
bool BehaviorExtensions::TrySetVariableValue(Engine::BehaviourTreeOwner* tree, std::string_view name,
                                             Engine::Transform* value) {
    return SetTyped(tree, name, Engine::Ref<Engine::Transform>(value));
}
bool BehaviorExtensions::TrySetVariableValue(Engine::BehaviourTreeOwner* tree, std::string_view name,
                                             Engine::Object* value) {
    return SetTyped(tree, name, Engine::Ref<Engine::Object>(value));
}

bool BehaviorExtensions::TrySetVariableValue(Engine::BehaviourTreeOwner* tree, std::string_view name,
                                             const Engine::BtValue& value) {
    std::size_t index = 0;
    // The variant's index is used as the kind, so the alternatives of BtValue and the enumerators
    // of BtVariableKind must keep the same order.
    if (!TryGetTypedVariable(tree, name, static_cast<BtVariableKind>(value.index()), index)) return false;
    std::visit([&](const auto& held) { tree->Tree().Blackboard().SetAt(index, held); }, value);
    return true;
}

void BehaviorExtensions::ResetCachedVariablesToDefaults(Engine::BehaviourTreeOwner* tree) {
    if (tree == nullptr) return;
    // If no cache exists yet, this builds it from the current values, and the loop then writes
    // those same values back. WarmUpVariableCache, called before the first write, fixes the
    // defaults in time.
    const VariableCache& cache = GetVariableCache(*tree);
    Engine::BtBlackboard& blackboard = tree->Tree().Blackboard();
    // Goes by index, so unnamed variables are reset too, and stops at the shorter of the two
    // lists.
    for (std::size_t i = 0; i < cache.DefaultValues.size() && i < blackboard.Count(); ++i)
        std::visit([&](const auto& value) { blackboard.SetAt(i, value); }, cache.DefaultValues[i]);
}

}  // namespace Tundralis::Gameplay::Enemies
