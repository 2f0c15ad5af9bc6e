#pragma once

#include <glm/vec3.hpp>

namespace Engine {
class Component;
}

namespace Tundralis::Gameplay {

// The dog as the ride seats it; the companion feature's Companion implements it.
class IDrivingCompanion {
public:
    virtual ~IDrivingCompanion() = default;
    // Its state machine's ForceQuitCurrentState.
    virtual void ForceQuitCurrentState() = 0;
    // Requests the riding state on that vehicle (snow destroyer off).
    virtual void GetOnVehicle(Engine::Component& vehicle) = 0;
    // Clears the riding request (snow destroyer back on).
    virtual void GetOffVehicle() = 0;
    // The riding state's data: seated yet, and the request to put it on its seat at once.
    virtual bool IsFinishedGetOnVehicle() const = 0;
    virtual void SetForceTeleportToVehicle(bool teleport) = 0;
    // Its animation's side lean on the vehicle.
    virtual void UpdateDrivingSideLean(float amount) = 0;
    // An ordinary request to block or free its path-finding mover (an animation's hold wins).
    virtual void SetPathfindingAiBlocked(bool blocked) = 0;
    // Puts it at `position`: through its path-finding teleport (started, not
    // awaited), or by setting its transform at once.
    virtual void PlaceAt(const glm::vec3& position, bool usePathfindingTeleport) = 0;
};

// Where the ride finds the spawned dog (CompanionsSpawnModel implements it).
class IDrivingCompanionSource {
public:
    virtual ~IDrivingCompanionSource() = default;
    // The dog companion; null when none is spawned.
    virtual IDrivingCompanion* GetDrivingCompanion() = 0;
};

}  // namespace Tundralis::Gameplay
