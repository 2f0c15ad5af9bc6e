#include "hud/gameplay/ReviewDogShopButtonViewModel.h"

#include <any>

#include "hud/facade/UIFacadeModel.h"
#include "shop/ShopWindowRequest.h"
#include "spine/settings/remote/RemoteConfigSource.h"

namespace Tundralis::UI {

ReviewDogShopButtonViewModel::ReviewDogShopButtonViewModel(IGameplaySessionTasks* session,
                                                           const SettingsModel* settings,
                                                           UIFacadeModel* uiFacadeModel)
    : TaskGatedButtonViewModel(session, settings, [] { return RemoteConfigSource::Live().taskToShowSpecialDogShop; }),
      _uiFacadeModel(uiFacadeModel) {
    Start();
}

void ReviewDogShopButtonViewModel::HandleButtonClick(IResourcesFlightDestination*) {
    if (_uiFacadeModel != nullptr)
        _uiFacadeModel->ShowShopWindow(
            {"OnTop", std::any(ShopWindowRequest{MainCategoryType, ShopCategory::DogBreeds})});
}

}  // namespace Tundralis::UI
