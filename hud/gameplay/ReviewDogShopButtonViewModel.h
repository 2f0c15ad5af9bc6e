#pragma once

#include "hud/gameplay/TaskGatedButtonViewModel.h"

namespace Tundralis::UI {

class UIFacadeModel;

// The dog shop's preview button: shown from the remote
// "taskToShowSpecialDogShop" on; opens the shop on top on its dog category.
class ReviewDogShopButtonViewModel final : public TaskGatedButtonViewModel {
public:
    static constexpr const char* MainCategoryType = "DogShopMainCategoryViewModel";

    ReviewDogShopButtonViewModel(IGameplaySessionTasks* session, const SettingsModel* settings,
                                 UIFacadeModel* uiFacadeModel);
    void HandleButtonClick(IResourcesFlightDestination* flightDestination) override;

private:
    UIFacadeModel* _uiFacadeModel;
};

}  // namespace Tundralis::UI
