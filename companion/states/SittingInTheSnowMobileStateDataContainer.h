#pragma once

#include "companion/statemachine/DataContainer.h"
#include "platform/core/Object.h"

namespace Tundralis::Gameplay {
class DriveVehicle;
}

namespace Tundralis::Gameplay::Companion {

class Companion;

// The riding request and the ride's hand-shake with the driving model.
class SittingInTheSnowMobileStateDataContainer : public SimpleStateMachine::DataContainer<Companion> {
public:
    explicit SittingInTheSnowMobileStateDataContainer(Companion* source) : DataContainer(source) {}

    bool IsInSnowMobile = false;
    Engine::Ref<DriveVehicle> Vehicle;
    // Set when the get-on animation event fires.
    bool IsFinishedGetOnVehicle = false;
    // Set by the driving model once the player is ready to drive.
    bool ForceTeleportToVehicle = false;
};

}  // namespace Tundralis::Gameplay::Companion
