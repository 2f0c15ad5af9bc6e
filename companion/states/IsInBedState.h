#pragma once

#include <optional>

#include "companion/states/CompanionStateBase.h"

namespace Tundralis::Gameplay::Companion {

class IsInBedStateDataContainer;

// The dog lies in its bed; the player may pet it there once the petting
// cooldown has passed and the bed is built far enough.
class IsInBedState : public CompanionStateBase {
public:
    explicit IsInBedState(Companion* companion) : CompanionStateBase(companion) {}

    std::type_index DataTypeForState() const override;
    void OnEnter() override;
    void Tick() override;
    void OnExit() override;
    // Gets up, switches the petting trigger off and leaves the bed.
    void ForceQuit() override;

private:
    void UpdatePetBlend();

    IsInBedStateDataContainer* _dataContainer = nullptr;
    // The blend target last asked for: the blend restarts only when the cooldown's answer changes.
    std::optional<bool> _canPet;
};

}  // namespace Tundralis::Gameplay::Companion
