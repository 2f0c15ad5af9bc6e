#pragma once

namespace Tundralis::Gameplay::Enemies {

class Enemy;

// The enemies' drops model (EnemiesDropModel implements it): what a killed enemy leaves.
class IEnemiesDropModel {
public:
    virtual ~IEnemiesDropModel() = default;
    virtual void ResolveDrop(Enemy& enemy) = 0;
};

}  // namespace Tundralis::Gameplay::Enemies
