#pragma once

namespace Tundralis::Gameplay {

class DriveVehicle;

// An object that reacts when the expedition vehicle drives into it.
class IDrivingInteractable {
public:
    virtual ~IDrivingInteractable() = default;
    virtual void Interact(DriveVehicle& vehicle) = 0;
};

}  // namespace Tundralis::Gameplay
