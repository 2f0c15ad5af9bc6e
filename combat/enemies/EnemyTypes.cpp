/*
 * Resolves the singular and plural display names of an enemy class. A request is checked for being
 * an enemy type, then answered from a cache, then from the class's own declaration, then from its
 * registered bases. What is found is cached under the class that was asked for, not the base that
 * supplied it.
 */
#include "combat/enemies/EnemyTypes.h"

#include <stdexcept>
#include <unordered_map>

#include "framework/ArgumentError.h"
#include "framework/TypeExtensions.h"
#include "platform/core/TypeRegistry.h"

namespace Tundralis::EntitiesSpawnSystem {

namespace {

using Names = std::pair<std::string, std::string>;

// The names each enemy class declares for itself ("Dumb Wolfs" is spelled so).
const EnemyType::EnemyDisplayNamesAttribute* DeclaredNames(std::type_index type) {
    static const std::unordered_map<std::type_index, EnemyType::EnemyDisplayNamesAttribute> declared = {
        {typeid(StupidEnemy), {"Ghoul", "Ghouls"}},
        {typeid(FeralEnemy), {"Feral Ghoul", "Feral Ghouls"}},
        {typeid(WolfEnemyStupid), {"Dumb Wolf", "Dumb Wolfs"}},
        {typeid(WolfEnemyNormal), {"Wolf", "Wolves"}},
        {typeid(WolfEnemyCorrupted), {"Corrupted Wolf", "Corrupted Wolves"}},
    };
    // Matches the exact class only; inheritance is left to the caller. The map is constant and
    // static, so the returned pointer stays valid.
    auto found = declared.find(type);
    return found != declared.end() ? &found->second : nullptr;
}

}  // namespace

const Names& EnemyType::GetDisplayNames(std::type_index type) {
    // Filled on first request per class; classes do not change during a run.
    static std::unordered_map<std::type_index, Names> cache;
    if (!Brask::TypeExtensions::InheritsOrImplements(type, typeid(EnemyType)))
        throw Brask::ArgumentError("Type must derive from EnemyType", "t");
    if (auto cached = cache.find(type); cached != cache.end()) return cached->second;
    const EnemyDisplayNamesAttribute* names = DeclaredNames(type);
    if (names == nullptr) {
        // A class unknown to the registry has no bases to try and ends in the throw below.
        if (const auto* info = Engine::TypeRegistry::Global().FindByType(type))
            for (std::type_index base : info->bases) {
                // Bases are tried in registry order until one has names or is not an enemy type. A
                // class without names whose first base is WolfEnemyNormal gets "Wolf" and
                // "Wolves".
                if (!Brask::TypeExtensions::InheritsOrImplements(base, typeid(EnemyType))) break;
                if ((names = DeclaredNames(base)) != nullptr) break;
            }
    }
    if (names == nullptr)
        throw std::logic_error("Type " + Brask::TypeExtensions::GetFullName(type) +
                               " is missing [EnemyDisplayNames] on itself or a base EnemyType.");
    // References to unordered_map elements survive later insertions, so callers may keep the
    // result. A failed lookup throws before this point and is not cached.
    return cache.emplace(type, Names(names->Singular, names->Plural)).first->second;
}

}  // namespace Tundralis::EntitiesSpawnSystem
