#pragma once

#include <string>
#include <typeindex>

namespace Tundralis::Gameplay::Enemies {

// The enemy icons of the enemies' settings (EnemiesSettings implements it).
class IEnemyIcons {
public:
    virtual ~IEnemyIcons() = default;
    // The icon of the enemy class's settings; empty when the class has none.
    virtual std::string GetEnemyIcon(std::type_index enemyType) const = 0;
};

}  // namespace Tundralis::Gameplay::Enemies
