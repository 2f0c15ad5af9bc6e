#pragma once

namespace Tundralis::EntitiesSpawnSystem {

// A spawn handler attached to a point that spawns on a scene event.
class IEventDrivenSpawnHandler {
public:
    virtual ~IEventDrivenSpawnHandler() = default;
    virtual void Init() = 0;
};

}  // namespace Tundralis::EntitiesSpawnSystem
