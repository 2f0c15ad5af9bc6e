#pragma once

#include "platform/core/ClassBase.h"
#include "spine/spawn/SimpleObjectType.h"

namespace Tundralis::Gameplay {

// The simple-pool sub-type of the collectables the spawn system places.
class Collectable : public EntitiesSpawnSystem::SimpleObjectType {
public:
    ENGINE_CLASS(Collectable, SimpleObjectType)
};

}  // namespace Tundralis::Gameplay
