/*
 * Supplies the task gate and the click action of the special equipments button; the base class
 * handles when it shows. A click passes the flight destination on to the facade's window, and
 * without a facade it does nothing.
 */
#include "hud/gameplay/SpecialEquipmentsButtonViewModel.h"

#include "hud/facade/UIFacadeModel.h"
#include "spine/settings/ISettingsProvider.h"
#include "spine/settings/SettingsModel.h"
#include "spine/settings/remote/RemoteConfigSource.h"
#include "spine/settings/remote/ShopRemoteSettings.h"

namespace Tundralis::UI {

SpecialEquipmentsButtonViewModel::SpecialEquipmentsButtonViewModel(IGameplaySessionTasks* session,
                                                                   const SettingsModel* settings,
                                                                   UIFacadeModel* uiFacadeModel)
    : TaskGatedButtonViewModel(session, settings, [settings] {
          // Each step guards the next: settings, then its remote part, then the shop section. If
          // one is missing, the live remote config names the task.
          const ShopRemoteSettings* shop = settings != nullptr && settings->HasRemote() ? settings->Remote().Shop() : nullptr;
          return shop != nullptr ? shop->TaskToSpecialEquipments() : RemoteConfigSource::Live().taskToShowSpecialEquipments;
      }),
      _uiFacadeModel(uiFacadeModel) {
    Start();
}

void SpecialEquipmentsButtonViewModel::HandleButtonClick(IResourcesFlightDestination* flightDestination) {
    if (_uiFacadeModel != nullptr)
        _uiFacadeModel->ShowSpecialEquipmentsWindow(flightDestination);
}

}  // namespace Tundralis::UI
