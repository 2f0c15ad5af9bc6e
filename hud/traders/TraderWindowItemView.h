#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "framework/reactive/IReactivePropertyObserver.h"
#include "hud/traders/ITraderWindowItemViewModel.h"
#include "platform/core/ClassBase.h"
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

class CraftItemView;

// One trade row: the product cell, the required-item cells (made from the
// template only when more are wanted, the surplus hidden), one object per
// state, the locked overlay, the progress fill and time; start, skip and
// claim buttons.
class TraderWindowItemView : public Engine::Component {
public:
    using State = TraderWindowItemState;

    ENGINE_CLASS(TraderWindowItemView, Component)
    void ReadFields(Engine::FieldReader& fields) override;

    void Init(std::shared_ptr<ITraderWindowItemViewModel> viewModel, Brask::Reactive::IReactivePropertyObserver& observer);
    ITraderWindowItemViewModel* ViewModel() const { return _viewModel.get(); }
    const std::vector<Engine::Ref<CraftItemView>>& RequiredItemViews() const { return _requiredItemsViews; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void UpdateState(State state);
    void DrawRequirements(Brask::Reactive::IReactivePropertyObserver& observer);
    void HandleStartClick();
    void HandleSkipClick();
    void HandleClaimClick();

    Engine::Ref<CraftItemView> _resultingItem;
    const Engine::Template* _requiredItemPrototype = nullptr;
    Engine::Ref<Engine::RectTransform> _requiredItemsHolder;
    Engine::Ref<Brask::UICore::UIButton> _startButton;
    Engine::Ref<Brask::UICore::UIButton> _skipButton;
    Engine::Ref<Brask::UICore::UIButton> _claimButton;
    Engine::Ref<Engine::Text> _progressValue;
    Engine::Ref<Engine::Image> _progressBar;
    Engine::Ref<Engine::GameObject> _notStartedState;
    Engine::Ref<Engine::GameObject> _inProgressState;
    Engine::Ref<Engine::GameObject> _completedState;
    Engine::Ref<Engine::GameObject> _lockedState;
    std::vector<std::pair<State, Engine::Ref<Engine::GameObject>>> _states;
    std::vector<Engine::Ref<CraftItemView>> _requiredItemsViews;
    std::shared_ptr<ITraderWindowItemViewModel> _viewModel;
};

}  // namespace Tundralis::UI
