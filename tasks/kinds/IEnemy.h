#pragma once

#include <optional>
#include <typeindex>

namespace Tundralis::Gameplay::Enemies {

// A spawned entity seen as an enemy by code below combat (Enemy implements it).
class IEnemy {
public:
    // The registered name of the enemy class, for spawn lookups by class.
    static constexpr const char* EnemyClassName = "Tundralis.Gameplay.Enemies.Enemy";

    virtual ~IEnemy() = default;
    // The enemy's own class; none before its first spawn.
    virtual std::optional<std::type_index> EnemyType() const = 0;
};

}  // namespace Tundralis::Gameplay::Enemies
