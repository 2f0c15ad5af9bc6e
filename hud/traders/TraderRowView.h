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
class FindableCraftItemView;

// What the trader's row and the base-level upgrade row share: the required
// cells (made from the template only when more are wanted, the surplus
// hidden), one object per craft state and the locked one, the progress fill
// and time left, and the start, skip and claim buttons (the claimed items fly
// from the product cell's icon).
class TraderRowView : public Engine::Component {
public:
    ENGINE_CLASS(TraderRowView, Component)
    using State = TraderWindowItemState;

    ITraderWindowItemViewModel* ViewModel() const { return _viewModel.get(); }
    const std::vector<Engine::Ref<FindableCraftItemView>>& RequiredItemViews() const { return _requiredItemsViews; }

protected:
    // The shared fields; the two rows name their time-left text differently.
    void ReadRowFields(Engine::FieldReader& fields, const char* progressTextField);
    // Registers the view model and shows the locked overlay; false without a view model.
    bool BindRow(std::shared_ptr<ITraderWindowItemViewModel> viewModel, Brask::Reactive::IReactivePropertyObserver& observer);
    // The craft's state, progress and time left; a locked row keeps what it showed.
    void BindCraft(Brask::Reactive::IReactivePropertyObserver& observer);
    void DrawRequiredItems(Brask::Reactive::IReactivePropertyObserver& observer, const char* missingViewError);
    // Only the state's object shown.
    virtual void UpdateState(State state);
    // The product cell's icon.
    virtual Engine::Image* ProductIcon() const = 0;

    void OnEnable() override;
    void OnDisable() override;

    Engine::Ref<Brask::UICore::UIButton> _startButton;
    Engine::Ref<Engine::RectTransform> _requiredItemsHolder;

private:
    void HandleStartClick();
    void HandleSkipClick();
    void HandleClaimClick();

    const Engine::Template* _requiredItemPrototype = nullptr;
    Engine::Ref<Brask::UICore::UIButton> _skipButton;
    Engine::Ref<Brask::UICore::UIButton> _claimButton;
    Engine::Ref<Engine::Text> _progressText;
    Engine::Ref<Engine::Image> _progressBar;
    Engine::Ref<Engine::GameObject> _notStartedState;
    Engine::Ref<Engine::GameObject> _inProgressState;
    Engine::Ref<Engine::GameObject> _completedState;
    Engine::Ref<Engine::GameObject> _lockedState;
    std::vector<std::pair<State, Engine::Ref<Engine::GameObject>>> _states;
    std::vector<Engine::Ref<FindableCraftItemView>> _requiredItemsViews;
    std::shared_ptr<ITraderWindowItemViewModel> _viewModel;
};

}  // namespace Tundralis::UI
