#pragma once

#include <glm/glm.hpp>

namespace Tundralis::Gameplay {

// The dog as a ladder moves it (the companion models implement it).
class ILadderCompanion {
public:
    virtual ~ILadderCompanion() = default;
    // False while no dog is spawned.
    virtual bool HasDog() const = 0;
    // Idle-waiting at the foot of a ladder it may not climb.
    virtual void SetWaitingAtLadder(bool waiting) = 0;
    // Out of its current state, teleported to `position`, its movement AI unblocked a frame later.
    virtual void MoveAlongLadder(const glm::vec3& position) = 0;
    // The go-to-scavenge model checks again whether the dog can scavenge.
    virtual void RevalidateScavenge() = 0;
};

}  // namespace Tundralis::Gameplay
