#pragma once

#include "app/StateModelTopic.h"

namespace Tundralis::EntitiesSpawnSystem {
class EntitiesSpawnModel;
}

namespace Tundralis::Host {

// "spawns": each entity the spawn system places (its object, its point and
// the frame), each death (the entity's point saved as released) and each release.
class SpawnsTopic : public StateModelTopic<EntitiesSpawnSystem::EntitiesSpawnModel> {
private:
    void Listen(EntitiesSpawnSystem::EntitiesSpawnModel& spawns, GameStateBase& state) override;
};

}  // namespace Tundralis::Host
