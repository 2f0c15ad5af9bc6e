#pragma once

namespace Tundralis::Gameplay {

// An entity spawn point, as the scene context prepares it.
class IEntitySpawnPoint {
public:
    virtual ~IEntitySpawnPoint() = default;
    virtual void InitSpawnPoint() = 0;
};

}  // namespace Tundralis::Gameplay
