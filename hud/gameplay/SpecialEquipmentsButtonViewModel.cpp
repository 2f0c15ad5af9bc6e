#include "hud/gameplay/SpecialEquipmentsButtonViewModel.h"

#include <any>

#include "hud/facade/UIFacadeModel.h"
#include "spine/settings/remote/RemoteConfigSource.h"

namespace Tundralis::UI {

SpecialEquipmentsButtonViewModel::SpecialEquipmentsButtonViewModel(IGameplaySessionTasks* session,
                                                                   const SettingsModel* settings,
                                                                   UIFacadeModel* uiFacadeModel)
    : TaskGatedButtonViewModel(session, settings, [] { return RemoteConfigSource::Live().taskToShowSpecialEquipments; }),
      _uiFacadeModel(uiFacadeModel) {
    Start();
}

void SpecialEquipmentsButtonViewModel::HandleButtonClick(IResourcesFlightDestination* flightDestination) {
    if (_uiFacadeModel != nullptr)
        _uiFacadeModel->Show(UIFacadeScreen::SpecialEquipments, {"", std::any(flightDestination)});
}

}  // namespace Tundralis::UI
