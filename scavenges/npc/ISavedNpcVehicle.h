#pragma once

namespace Engine {
class Transform;
}

namespace Tundralis::Gameplay {

// What a rescued NPC needs of the expedition's vehicle (DriveVehicle
// implements it): its seat, and the sled's cargo taken away.
class ISavedNpcVehicle {
public:
    virtual ~ISavedNpcVehicle() = default;
    virtual Engine::Transform* NpcSavedPlace() const = 0;
    virtual void RemoveRsourcesFromSled() = 0;
};

}  // namespace Tundralis::Gameplay
