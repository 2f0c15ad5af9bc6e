#pragma once

namespace Tundralis::Gameplay::Enemies {

// What the spawn parameters switch on an enemy, implemented by its movement
// components (EnemyWanderingBehaviour, EnemySittingBehaviour, WolfPackMember);
// each is also an EnemyComponent, activated or deactivated by the parameter.
class IEnemyWanderingSetup {
public:
    virtual ~IEnemyWanderingSetup() = default;
    virtual void SetUpWanderConfig() = 0;
};

class IEnemySittingSetup {
public:
    virtual ~IEnemySittingSetup() = default;
    virtual void PrepareDestructibleForEnemy() = 0;
};

// A wolf's membership of a pack.
class IWolfPackMember {
public:
    virtual ~IWolfPackMember() = default;
};

}  // namespace Tundralis::Gameplay::Enemies
