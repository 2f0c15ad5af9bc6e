#pragma once

#include <string>
#include <typeindex>
#include <utility>

#include "spine/spawn/EntitySubType.h"
#include "platform/core/ClassBase.h"

namespace Tundralis::EntitiesSpawnSystem {

// The enemy sub-types: each keys an enemy's template, settings, pool and drops,
// and carries its display names (a class without its own shows its base's).
class EnemyType : public EntitySubType {
public:
    ENGINE_CLASS(EnemyType, EntitySubType)

    // The names an enemy class declares for itself (a missing one is empty).
    struct EnemyDisplayNamesAttribute {
        std::string Singular;
        std::string Plural;
    };

    // (singular, plural). Brask::ArgumentError "Type must derive from EnemyType"
    // for another class; std::logic_error when neither the class nor an enemy
    // base declares names.
    static const std::pair<std::string, std::string>& GetDisplayNames(std::type_index type);
    static const std::string& GetSingular(std::type_index type) { return GetDisplayNames(type).first; }
    static const std::string& GetPlural(std::type_index type) { return GetDisplayNames(type).second; }
    template <typename T>
    static const std::string& GetSingular() {
        return GetSingular(typeid(T));
    }
    template <typename T>
    static const std::string& GetPlural() {
        return GetPlural(typeid(T));
    }
};

class StupidEnemy : public EnemyType {
public:
    ENGINE_CLASS(StupidEnemy, EnemyType)
};

class FeralEnemy : public EnemyType {
public:
    ENGINE_CLASS(FeralEnemy, EnemyType)
};

class WolfEnemyStupid : public EnemyType {
public:
    ENGINE_CLASS(WolfEnemyStupid, EnemyType)
};

class WolfEnemyNormal : public EnemyType {
public:
    ENGINE_CLASS(WolfEnemyNormal, EnemyType)
};

class WolfEnemyCorrupted : public WolfEnemyNormal {
public:
    ENGINE_CLASS(WolfEnemyCorrupted, WolfEnemyNormal)
};

}  // namespace Tundralis::EntitiesSpawnSystem
