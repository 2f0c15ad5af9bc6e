#pragma once

namespace Tundralis::Gameplay {

class IEnemyArea;

// The enemy areas model as chunks register theirs (EnemiesAreasModel implements it).
class IEnemiesAreas {
public:
    virtual ~IEnemiesAreas() = default;
    virtual void RegisterArea(IEnemyArea& area) = 0;
    virtual void UnregisterArea(IEnemyArea& area) = 0;
};

}  // namespace Tundralis::Gameplay
