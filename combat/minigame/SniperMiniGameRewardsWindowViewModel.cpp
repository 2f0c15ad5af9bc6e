/*
 * Passes the items to the base view model and the claim click to the mini-game model.
 */
#include "combat/minigame/SniperMiniGameRewardsWindowViewModel.h"

#include <utility>

#include "combat/minigame/SniperMiniGameModel.h"

namespace Tundralis::UI {

// The base is built first and takes over the item list; the model pointer is just stored.
SniperMiniGameRewardsWindowViewModel::SniperMiniGameRewardsWindowViewModel(Gameplay::SniperMiniGameModel* model,
                                                                           const SettingsModel* settingsModel,
                                                                           std::vector<ItemTypeAmountPair> itemsToDisplay)
    : ShowItemsSimpleWindowViewModel(settingsModel, std::move(itemsToDisplay)), _model(model) {}

// Without a model the claim does nothing.
void SniperMiniGameRewardsWindowViewModel::HandleButtonClick(Engine::RectTransform* buttonRect) {
    if (_model != nullptr) _model->ClaimRewards(buttonRect);
}

}  // namespace Tundralis::UI
