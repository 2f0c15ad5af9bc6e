#pragma once

#include "expeditions/driving/IDrivingInteractable.h"
#include "platform/core/ClassBase.h"
#include "platform/core/Component.h"
#include "player/destructibles/IDrivingExclusive.h"

namespace Tundralis::Gameplay {

// Lets the vehicle break the destructible on the same object by driving
// through it; with ExclusiveToDrive the player's tools cannot break it.
class DrivingDestructible : public Engine::Component, public IDrivingInteractable, public IDrivingExclusive {
public:
    ENGINE_CLASS(DrivingDestructible, Component)
    bool ExclusiveToDrive = false;

    void ReadFields(Engine::FieldReader& fields) override;
    bool IsExclusiveToDrive() const override { return ExclusiveToDrive; }
    // A living destructible takes damage equal to its health (saved as
    // changed) and its drops go to the vehicle's OnDropLoot.
    void Interact(DriveVehicle& vehicle) override;
};

}  // namespace Tundralis::Gameplay
