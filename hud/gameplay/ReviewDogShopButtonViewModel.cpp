/*
 * Supplies the task gate and the click action of the dog shop's preview button, while the showing
 * logic stays in TaskGatedButtonViewModel. A click opens the shop through the UI facade, or does
 * nothing without one.
 */
#include "hud/gameplay/ReviewDogShopButtonViewModel.h"

#include <any>

#include "hud/facade/UIFacadeModel.h"
#include "hud/gameplay/ShopWindowRequest.h"
#include "spine/settings/ISettingsProvider.h"
#include "spine/settings/SettingsModel.h"
#include "spine/settings/remote/RemoteConfigSource.h"
#include "spine/settings/remote/ShopRemoteSettings.h"

namespace Tundralis::UI {

ReviewDogShopButtonViewModel::ReviewDogShopButtonViewModel(IGameplaySessionTasks* session,
                                                           const SettingsModel* settings,
                                                           UIFacadeModel* uiFacadeModel)
    : TaskGatedButtonViewModel(session, settings, [settings] {
          // The shop's remote settings win; if the settings model, its remote part or the shop
          // section is absent, the live remote config gives the task instead.
          const ShopRemoteSettings* shop = settings != nullptr && settings->HasRemote() ? settings->Remote().Shop() : nullptr;
          return shop != nullptr ? shop->TaskToSpecialDogShop() : RemoteConfigSource::Live().taskToShowSpecialDogShop;
      }),
      _uiFacadeModel(uiFacadeModel) {
    Start();
}

void ReviewDogShopButtonViewModel::HandleButtonClick(IResourcesFlightDestination*) {
    if (_uiFacadeModel != nullptr)
        _uiFacadeModel->ShowShopWindow(
            {"OnTop", std::any(ShopWindowRequest{MainCategoryType, ShopCategory::DogBreeds})});
}

}  // namespace Tundralis::UI
