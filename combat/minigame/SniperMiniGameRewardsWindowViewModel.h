/*
 * Supplies the title and claim label of the rewards window and links it to the mini-game model.
 */
#pragma once

#include <string>
#include <vector>

#include "hud/windows/ShowItemsSimpleWindowViewModel.h"

namespace Tundralis::Gameplay {
class SniperMiniGameModel;
}

namespace Tundralis::UI {

// The rewards of a finished daily challenge; the claim goes to the mini-game.
class SniperMiniGameRewardsWindowViewModel final : public ShowItemsSimpleWindowViewModel {
public:
    SniperMiniGameRewardsWindowViewModel(Gameplay::SniperMiniGameModel* model, const SettingsModel* settingsModel,
                                         std::vector<ItemTypeAmountPair> itemsToDisplay);

    std::string Title() const override { return "Rewards!"; }
    std::string ButtonLabel() const override { return "Claim"; }
    void HandleButtonClick(Engine::RectTransform* buttonRect) override;
    // The rewards window uses this to start the upgrade purchase.
    Gameplay::SniperMiniGameModel* Model() const { return _model; }

private:
    // Not owned, so the model must outlive its use here; null turns claim and upgrade clicks into
    // no action.
    Gameplay::SniperMiniGameModel* _model;
};

}  // namespace Tundralis::UI
