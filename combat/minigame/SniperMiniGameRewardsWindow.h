#pragma once

#include <functional>
#include <memory>
#include <string>

#include "hud/windows/ShowItemsSimpleWindow.h"
#include "platform/core/Event.h"

namespace Tundralis::UI {

// The rewards of a finished daily challenge: the items, the score, the claim
// and the same upgrade offer as the mini-game window.
class SniperMiniGameRewardsWindow : public ShowItemsSimpleWindow {
public:
    ENGINE_CLASS(SniperMiniGameRewardsWindow, ShowItemsSimpleWindow)

    // Raised when the upgrade was bought from this window.
    Engine::Event<> UpgradePurchased;

    void ReadFields(Engine::FieldReader& fields) override;
    void Init(std::shared_ptr<IShowItemsSimpleWindowViewModel> viewModel, int score, const std::string& upgradePrice,
              bool upgradePurchased);

    struct RewardParts {
        Engine::Text* scoreLabel = nullptr;
        Engine::Text* upgradePriceLabel = nullptr;
        Brask::UICore::UIButton* upgradeButton = nullptr;
        Engine::GameObject* inActiveUpgradeButton = nullptr;
    };
    void SetRewardParts(const RewardParts& parts);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void HandleUpgradeClicked();
    void ShowBoughtState();

    Engine::Ref<Engine::Text> _scoreLabel;
    Engine::Ref<Engine::Text> _upgradePriceLabel;
    Engine::Ref<Brask::UICore::UIButton> _upgradeButton;
    Engine::Ref<Engine::GameObject> _inActiveUpgradeButton;
    std::shared_ptr<IShowItemsSimpleWindowViewModel> _rewardsViewModel;
    Engine::Subscription _boughtState;
};

}  // namespace Tundralis::UI
