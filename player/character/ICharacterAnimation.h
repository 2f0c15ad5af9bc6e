#pragma once

#include "platform/core/Event.h"

namespace Tundralis::Gameplay {

// What the avatar calls on its animation component (CharacterAnimation).
class ICharacterAnimation {
public:
    virtual ~ICharacterAnimation() = default;
    // Raised when the death clip reports its end.
    virtual Engine::Event<>& DeathAnimationEnded() = 0;
    virtual void UpdateDyingState(bool dying) = 0;
    virtual void UpdateMovementState(bool moving) = 0;
    virtual void UpdateGetOnVehicle(bool active, bool isFromLeft) = 0;
    virtual void UpdateGetOffVehicle(bool active) = 0;
    virtual void UpdateDrivingIsClimbing(bool active) = 0;
    virtual void ApplyDriveLean(float sideLean, float forwardLean) = 0;
    virtual void UpdateDrivingState(bool isDriving) = 0;
    // The rider's look behind, signed; 0 looks ahead.
    virtual void UpdateDrivingLook(float value) = 0;
};

}  // namespace Tundralis::Gameplay
