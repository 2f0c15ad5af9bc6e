#pragma once

#include "companion/states/CompanionStateBase.h"
#include "platform/core/Event.h"

namespace Tundralis::Gameplay::Companion {

class SittingInTheSnowMobileStateDataContainer;

// The dog walks to the vehicle's jump point, jumps on and rides along; when
// the player is ready to drive first, it fades out and is put on its seat.
class SittingInTheSnowMobileState : public CompanionStateBase {
public:
    static constexpr float JumpPointEndReachDistance = 0.15f;
    static constexpr float TurnToVehicleSeconds = 0.25f;
    static constexpr float ForceTeleportFadeSeconds = 0.4f;

    explicit SittingInTheSnowMobileState(Companion* companion) : CompanionStateBase(companion) {}

    std::type_index DataTypeForState() const override;
    void OnEnter() override;
    void Tick() override;
    void OnExit() override;

    bool JumpedToVehicle() const { return _jumpedToVehicle; }
    bool ForceTeleportedToVehicle() const { return _forceTeleportedToVehicle; }

private:
    void Jump();
    void ForceTeleport();

    SittingInTheSnowMobileStateDataContainer* _dataContainer = nullptr;
    float _originalEndReachDistance = 0.0f;
    bool _jumpedToVehicle = false;
    bool _forceTeleportedToVehicle = false;
    Engine::Subscription _getOnVehicle;
};

}  // namespace Tundralis::Gameplay::Companion
