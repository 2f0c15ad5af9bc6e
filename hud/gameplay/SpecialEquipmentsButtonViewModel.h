#pragma once

#include "hud/gameplay/TaskGatedButtonViewModel.h"

namespace Tundralis::UI {

class UIFacadeModel;

// The special-equipment shop's HUD button: shown from the remote
// "taskToShowSpecialEquipments" on; bought equipment flies to the given place.
class SpecialEquipmentsButtonViewModel final : public TaskGatedButtonViewModel {
public:
    SpecialEquipmentsButtonViewModel(IGameplaySessionTasks* session, const SettingsModel* settings,
                                     UIFacadeModel* uiFacadeModel);
    void HandleButtonClick(IResourcesFlightDestination* flightDestination) override;

private:
    UIFacadeModel* _uiFacadeModel;
};

}  // namespace Tundralis::UI
