#pragma once

#include <string_view>

#include "platform/bt/BtFieldReader.h"
#include "platform/core/Object.h"

namespace Tundralis::Gameplay {
class Character;
class Health;
class ICompanionPathfinding;
}  // namespace Tundralis::Gameplay

namespace Tundralis::Gameplay::Enemies {
class BlockablePathMover;
class Enemy;
class EnemyPathfindingBehaviour;
class EnemySettings;
class EnemyWanderingBehaviour;
}  // namespace Tundralis::Gameplay::Enemies

namespace Tundralis::Gameplay::Companion {
class Companion;
}

namespace Tundralis {

// A tree field bound to an object variable that holds one class of the
// game's objects: a task reads it as that class (EnemyTaskVariables::Get),
// and a component writes it only with a value of that class
// (BehaviorExtensions::TrySetVariableValue<TVariable>).
template <typename T>
struct SharedVariable : Engine::BtParam<Engine::Ref<Engine::Object>> {
    using ValueType = T;
};

// The game's shared-variable kinds, named as trees and logs name them.
struct SharedCharacter : SharedVariable<Gameplay::Character> {
    static constexpr std::string_view TypeName = "SharedCharacter";
};
struct SharedEnemy : SharedVariable<Gameplay::Enemies::Enemy> {
    static constexpr std::string_view TypeName = "SharedEnemy";
};
struct SharedEnemySettings : SharedVariable<Gameplay::Enemies::EnemySettings> {
    static constexpr std::string_view TypeName = "SharedEnemySettings";
};
struct SharedHealth : SharedVariable<Gameplay::Health> {
    static constexpr std::string_view TypeName = "SharedHealth";
};
struct SharedPathFinding : SharedVariable<Gameplay::Enemies::EnemyPathfindingBehaviour> {
    static constexpr std::string_view TypeName = "SharedPathFinding";
};
// The wandering behaviour, which carries the enemy's wander zone.
struct SharedWanderConfig : SharedVariable<Gameplay::Enemies::EnemyWanderingBehaviour> {
    static constexpr std::string_view TypeName = "SharedWanderConfig";
};
struct SharedCompanion : SharedVariable<Gameplay::Companion::Companion> {
    static constexpr std::string_view TypeName = "SharedCompanion";
};
struct SharedCompanionPathFinding : SharedVariable<Gameplay::ICompanionPathfinding> {
    static constexpr std::string_view TypeName = "SharedCompanionPathFinding";
};
struct SharedPathMover : SharedVariable<Gameplay::Enemies::BlockablePathMover> {
    static constexpr std::string_view TypeName = "SharedPathMover";
};

// A shared-variable kind: a SharedVariable with its name.
template <typename S>
concept SharedVariableKind = requires {
    typename S::ValueType;
    { S::TypeName } -> std::convertible_to<std::string_view>;
} && std::is_base_of_v<SharedVariable<typename S::ValueType>, S>;

}  // namespace Tundralis
