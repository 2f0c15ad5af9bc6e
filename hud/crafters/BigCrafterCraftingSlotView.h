/*
 * Declares a slot component that shares ownership of its view model and reaches its widgets
 * through engine references. Init supplies the view model, UpdateState reflects its state, and the
 * enable and disable hooks control the two click handlers.
 */
#pragma once

#include <memory>

#include "crafting/SlotState.h"
#include "framework/reactive/IReactivePropertyObserver.h"
#include "hud/crafters/IBigCrafterCraftingSlotViewModel.h"
#include "platform/core/ClassBase.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Object.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "ui_framework/widgets/UIButton.h"

namespace Tundralis::UI {

// One slot of the big crafter window: the product's icon, background and
// batch size, an icon per state, the running batch's bar, time and skip
// button, and the finished batch's claim button.
class BigCrafterCraftingSlotView : public Engine::Component {
public:
    ENGINE_CLASS(BigCrafterCraftingSlotView, Component)
    void ReadFields(Engine::FieldReader& fields) override;

    // May be called again to rebind the view to another view model; a null one leaves the widgets
    // as they are.
    void Init(std::shared_ptr<IBigCrafterCraftingSlotViewModel> viewModel, Brask::Reactive::IReactivePropertyObserver& observer);
    // Null until Init has supplied a view model. The pointer is not owning, so a caller must not
    // keep it across a rebind.
    IBigCrafterCraftingSlotViewModel* ViewModel() const { return _viewModel.get(); }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void UpdateState(SlotState state);
    void HandleSkipClick();
    void HandleClaimClick();

    Engine::Ref<Engine::Image> _itemIcon;
    Engine::Ref<Engine::Image> _itemBackground;
    Engine::Ref<Engine::Text> _amountLabel;
    // Exactly one of these three icons is active in the Pending, InProgress and Completed states.
    Engine::Ref<Engine::GameObject> _pendingIcon;
    Engine::Ref<Engine::GameObject> _inProgressIcon;
    Engine::Ref<Engine::GameObject> _completedIcon;
    Engine::Ref<Engine::GameObject> _inProgressContainer;
    Engine::Ref<Brask::UICore::UIButton> _skipButton;
    Engine::Ref<Engine::Image> _progressBar;
    Engine::Ref<Engine::Text> _progressText;
    Engine::Ref<Engine::GameObject> _completedContainer;
    Engine::Ref<Brask::UICore::UIButton> _claimButton;
    // Shared so that the claim handler can hold a second reference while this member is being
    // replaced.
    std::shared_ptr<IBigCrafterCraftingSlotViewModel> _viewModel;
};

}  // namespace Tundralis::UI
