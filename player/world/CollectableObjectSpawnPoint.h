#pragma once

#include "platform/core/ClassBase.h"
#include "platform/core/Component.h"

namespace Tundralis::Gameplay {

// Marks where designers place collectables in a scene. It does nothing at
// run time; scenes keep it so the marked places load with them.
class CollectableObjectSpawnPoint : public Engine::Component {
public:
    ENGINE_CLASS(CollectableObjectSpawnPoint, Component)
};

}  // namespace Tundralis::Gameplay
