/*
 * Adds the score and the upgrade offer to the base items window. Init fills the labels and picks
 * which of the two upgrade buttons shows, while OnEnable and OnDisable connect and disconnect the
 * click and the event. A click asks the model to buy; its callback raises UpgradePurchased, and
 * the window listens to its own event to switch to the bought state.
 */
#include "combat/minigame/SniperMiniGameRewardsWindow.h"

#include <utility>

#include "combat/minigame/SniperMiniGameModel.h"
#include "combat/minigame/SniperMiniGameRewardsWindowViewModel.h"
#include "crafting/views/ViewBindings.h"
#include "platform/core/FieldReader.h"
#include "platform/core/GameObject.h"

namespace Tundralis::UI {

using namespace ViewBindings;

void SniperMiniGameRewardsWindow::ReadFields(Engine::FieldReader& fields) {
    ShowItemsSimpleWindow::ReadFields(fields);
    fields.Reference("_scoreLabel", _scoreLabel);
    fields.Reference("_upgradePriceLabel", _upgradePriceLabel);
    fields.Reference("_upgradeButton", _upgradeButton);
    fields.Reference("_inActiveUpgradeButton", _inActiveUpgradeButton);
}

void SniperMiniGameRewardsWindow::SetRewardParts(const RewardParts& parts) {
    _scoreLabel = parts.scoreLabel;
    _upgradePriceLabel = parts.upgradePriceLabel;
    _upgradeButton = parts.upgradeButton;
    _inActiveUpgradeButton = parts.inActiveUpgradeButton;
}

void SniperMiniGameRewardsWindow::Init(std::shared_ptr<IShowItemsSimpleWindowViewModel> viewModel, int score,
                                       const std::string& upgradePrice, bool upgradePurchased) {
    // Copied before the move below, after which viewModel may be empty.
    _rewardsViewModel = viewModel;
    ShowItemsSimpleWindow::Init(std::move(viewModel));
    SetText(_scoreLabel.Get(), std::to_string(score));
    SetText(_upgradePriceLabel.Get(), upgradePrice);
    SetActive(_upgradeButton.Get(), !upgradePurchased);
    SetActive(_inActiveUpgradeButton.Get(), upgradePurchased);
}

void SniperMiniGameRewardsWindow::ShowBoughtState() {
    SetActive(_upgradeButton.Get(), false);
    SetActive(_inActiveUpgradeButton.Get(), true);
}

// The stored pointer has the interface type, so the cast finds the view model that can give the
// model. With another kind of view model, or a null model, the click does nothing.
void SniperMiniGameRewardsWindow::HandleUpgradeClicked() {
    auto* viewModel = dynamic_cast<SniperMiniGameRewardsWindowViewModel*>(_rewardsViewModel.get());
    Gameplay::SniperMiniGameModel* model = viewModel != nullptr ? viewModel->Model() : nullptr;
    if (model == nullptr) return;
    // The callback may run after this window is gone, so it captures a live reference and not
    // this.
    Engine::Ref<SniperMiniGameRewardsWindow> live(this);
    model->BuyUpgrade([live] {
        if (SniperMiniGameRewardsWindow* window = live.Get()) window->UpgradePurchased.Raise();
    });
}

void SniperMiniGameRewardsWindow::OnEnable() {
    ShowItemsSimpleWindow::OnEnable();
    Listen(_upgradeButton, this, &SniperMiniGameRewardsWindow::HandleUpgradeClicked, true);
    _boughtState = Engine::Subscription(UpgradePurchased, [this] { ShowBoughtState(); });
}

// Undoes OnEnable in reverse: own listeners go first, the base class last.
void SniperMiniGameRewardsWindow::OnDisable() {
    Listen(_upgradeButton, this, &SniperMiniGameRewardsWindow::HandleUpgradeClicked, false);
    _boughtState.Reset();
    ShowItemsSimpleWindow::OnDisable();
}

}  // namespace Tundralis::UI
