#pragma once

namespace Tundralis::Gameplay {

// An authored enemy area of a scene or expedition chunk (EnemyArea implements
// it); the enemy areas model keeps the registered ones.
class IEnemyArea {
public:
    virtual ~IEnemyArea() = default;
};

}  // namespace Tundralis::Gameplay
