/*
 * Declares a row component that holds references to its widgets and shares ownership of the view
 * model it shows. Init must come after ReadFields, and it may be called again to show another
 * workshop in the same row. What the row displays comes from the view model's properties, so the
 * row keeps no craft data itself.
 */
#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "framework/reactive/IReactivePropertyObserver.h"
#include "hud/crafters/ICrafterWindowItemViewModel.h"
#include "platform/core/ClassBase.h"
#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/GameObject.h"
#include "platform/core/Object.h"
#include "platform/ui/Image.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "ui_framework/widgets/UIButton.h"

namespace Tundralis::UI {

class CompleteView;
class CraftItemView;

// One workshop row of a crafter window: the two cells, the amount slider,
// the craft, get-more, skip and claim buttons, the running craft's fill and
// time, the finished craft's panel; one container per state is shown.
class CrafterWindowItemView : public Engine::Component {
public:
    ENGINE_CLASS(CrafterWindowItemView, Component)
    void ReadFields(Engine::FieldReader& fields) override;

    // The observer is kept by reference in the cell callbacks and must outlive them.
    void Init(std::shared_ptr<ICrafterWindowItemViewModel> viewModel, Brask::Reactive::IReactivePropertyObserver& observer);
    // A borrowed pointer, null until Init has been given a view model.
    ICrafterWindowItemViewModel* ViewModel() const { return _viewModel.get(); }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void UpdateState(CrafterWindowItemState state);
    void HandleCraftClick();
    void HandleGetMoreClick();
    void HandleSkipClick();
    void HandleClaimClick();

    Engine::Ref<CraftItemView> _requiredItemView;
    Engine::Ref<CraftItemView> _resultingItemView;
    Engine::Ref<Engine::Slider> _amountSlider;
    Engine::Ref<Brask::UICore::UIButton> _craftButton;
    Engine::Ref<Brask::UICore::UIButton> _craftUnavailableButton;
    Engine::Ref<Brask::UICore::UIButton> _skipButton;
    Engine::Ref<Brask::UICore::UIButton> _claimButton;
    Engine::Ref<Brask::UICore::UIButton> _getMoreButton;
    Engine::Ref<Engine::Text> _progressLabel;
    Engine::Ref<Engine::Image> _progressImage;
    // Serves both as the finished craft's panel and, through its game object, as the Completed
    // container.
    Engine::Ref<CompleteView> _completedView;
    // Shown in every state but Completed, alongside that state's container.
    Engine::Ref<Engine::GameObject> _infoElements;
    Engine::Ref<Engine::GameObject> _notEnoughState;
    Engine::Ref<Engine::GameObject> _selectAmountState;
    Engine::Ref<Engine::GameObject> _inProgressState;
    // Empty until the first Init, then one entry per state; UpdateState relies on it being filled.
    std::vector<std::pair<CrafterWindowItemState, Engine::Ref<Engine::GameObject>>> StateList;
    std::shared_ptr<ICrafterWindowItemViewModel> _viewModel;
    // Held only while the row is enabled and has a slider.
    Engine::Subscription _sliderChanged;
};

}  // namespace Tundralis::UI
