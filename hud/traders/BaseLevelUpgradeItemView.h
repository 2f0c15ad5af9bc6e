#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "framework/reactive/IReactivePropertyObserver.h"
#include "hud/traders/ITraderWindowItemViewModel.h"
#include "platform/core/ClassBase.h"
#include "platform/core/Color.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Object.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "ui_framework/widgets/UIButton.h"

namespace Engine {
class Template;
}

namespace Tundralis::UI {

class BaseLevelUpgradeCraftItemView;
class CraftItemView;

// One row of the base-level upgrades trader: the product cell, the required
// cells (made from the template only when more are wanted), one container per
// craft state and a locked one, the start, skip, claim and focus buttons, the
// new-upgrade badge and the max-level text; the background takes the claim
// colour while the craft waits for its claim.
class BaseLevelUpgradeItemView : public Engine::Component {
public:
    ENGINE_CLASS(BaseLevelUpgradeItemView, Component)
    using State = TraderWindowItemState;
    void ReadFields(Engine::FieldReader& fields) override;

    void Init(std::shared_ptr<ITraderWindowItemViewModel> viewModel, Brask::Reactive::IReactivePropertyObserver& observer);
    ITraderWindowItemViewModel* ViewModel() const { return _viewModel.get(); }
    const std::vector<Engine::Ref<CraftItemView>>& RequiredItemViews() const { return _requiredItemsViews; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void UpdateState(State state);
    void UpdateMaxLevel(bool reached);
    void DrawRequiredItems(Brask::Reactive::IReactivePropertyObserver& observer);
    void HandleStartClick();
    void HandleSkipClick();
    void HandleClaimClick();
    void HandleFocusClick();

    Engine::Ref<BaseLevelUpgradeCraftItemView> _resultingItem;
    Engine::Ref<Engine::GameObject> _newUpgradeNotification;
    Engine::Ref<Engine::GameObject> _maxLevelText;
    const Engine::Template* _requiredItemPrototype = nullptr;
    Engine::Ref<Engine::RectTransform> _requiredItemsHolder;
    Engine::Ref<Engine::Text> _progressText;
    Engine::Ref<Engine::Image> _progressBar;
    Engine::Ref<Brask::UICore::UIButton> _startButton;
    Engine::Ref<Engine::Text> _startButtonLabel;
    Engine::Ref<Engine::Image> _startButtonImage;
    Engine::Ref<Engine::GameObject> _upgradeArrow;
    Engine::Ref<Brask::UICore::UIButton> _skipButton;
    Engine::Ref<Brask::UICore::UIButton> _claimButton;
    Engine::Ref<Brask::UICore::UIButton> _focusButton;
    Engine::Ref<Engine::GameObject> _notStartedState;
    Engine::Ref<Engine::GameObject> _inProgressState;
    Engine::Ref<Engine::GameObject> _completedState;
    Engine::Ref<Engine::GameObject> _lockedState;
    Engine::Ref<Engine::Image> _background;
    Engine::Color _defaultColor = Engine::Color::White();
    Engine::Color _claimColor = Engine::Color::White();
    std::vector<std::pair<State, Engine::Ref<Engine::GameObject>>> _states;
    std::vector<Engine::Ref<CraftItemView>> _requiredItemsViews;
    std::shared_ptr<ITraderWindowItemViewModel> _viewModel;
};

}  // namespace Tundralis::UI
