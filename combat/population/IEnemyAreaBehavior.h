#pragma once

namespace Tundralis {
class IModelsHolder;
}

namespace Tundralis::Gameplay::Enemies {
class Enemy;
}

namespace Tundralis::Gameplay::Enemies::Areas {

// What an area adds to the enemies spawned in it.
class IEnemyAreaBehavior {
public:
    virtual ~IEnemyAreaBehavior() = default;
    virtual void Initialize(IModelsHolder& models) = 0;
    virtual void Dispose() = 0;
    virtual bool CanRegisterEnemyInArea(Enemy& enemy) = 0;
    virtual void PrepareAreaBehavior(Enemy& enemy) = 0;
    virtual void OnEntityReleased(Enemy& enemy) = 0;
};

}  // namespace Tundralis::Gameplay::Enemies::Areas
