#pragma once

#include "combat/population/HordeDestinationZone.h"
#include "platform/core/Event.h"

namespace Tundralis::Gameplay::Enemies {
class Enemy;
}

namespace Tundralis::Gameplay::Enemies::Areas {

// A destination zone that tells when an enemy of its horde has arrived; the
// variants differ in what counts as arriving.
class HordeDestinationZoneWithReachedEvent : public HordeDestinationZone {
public:
    ENGINE_CLASS(HordeDestinationZoneWithReachedEvent, HordeDestinationZone)
    Engine::Event<Enemy&> _eventOnAnyEnemyReachDestination;
};

}  // namespace Tundralis::Gameplay::Enemies::Areas
