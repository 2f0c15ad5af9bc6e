#pragma once

#include "combat/population/HordeDestinationZoneWithReachedEvent.h"
#include "platform/physics/ITriggerListener.h"

namespace Tundralis::Gameplay::Enemies::Areas {

// Arriving is an enemy's collider entering the zone's trigger, once per entry.
class HordeDestinationZoneWithInteraction : public HordeDestinationZoneWithReachedEvent,
                                            public Engine::ITriggerListener {
public:
    ENGINE_CLASS(HordeDestinationZoneWithInteraction, HordeDestinationZoneWithReachedEvent)
    void OnTriggerEnter(Engine::Collider& other) override;
};

}  // namespace Tundralis::Gameplay::Enemies::Areas
