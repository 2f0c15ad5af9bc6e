/*
 * Combines two roles in one component: the view of a hand-over item and the landing place for its
 * flown icons, which lets it hand itself to the view model as the destination. ReadFields fills
 * the references, sprites and colours, while the view model arrives separately in Init and is null
 * until then.
 */
#pragma once

#include <memory>
#include <string>

#include "crafting/views/IResourcesFlightDestination.h"
#include "framework/reactive/IReactivePropertyObserver.h"
#include "platform/core/ClassBase.h"
#include "platform/core/Color.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Object.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "ui_framework/widgets/UIButton.h"
#include "upgrades/windows/IItemViewModel.h"

namespace Tundralis {

// A hand-over cell: the count in the colour of its state, the action look
// (done, or the hand-over button with or without items), the item's icon and
// name; flown icons land on the icon.
class ItemView : public Engine::Component, public UI::IResourcesFlightDestination {
public:
    ENGINE_CLASS(ItemView, Component)
    using ActionState = ItemActionState;
    void ReadFields(Engine::FieldReader& fields) override;

    void Init(std::shared_ptr<IItemViewModel> viewModel, Brask::Reactive::IReactivePropertyObserver& observer);
    Engine::RectTransform* GetDestination(ItemId id) override;
    // Null before Init. The raw pointer does not keep the view model alive, so a caller should not
    // store it.
    IItemViewModel* ViewModel() const { return _viewModel.get(); }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void SetState(ActionState state);
    void OnActionButtonClick();
    void OnFindButtonClick();

    Engine::Ref<Engine::Text> _itemName;
    Engine::Ref<Engine::Text> _countLabel;
    Engine::Ref<Engine::Image> _itemIcon;
    Engine::Ref<Engine::GameObject> _actionState;
    Engine::Ref<Engine::GameObject> _actionDoneState;
    Engine::Ref<Brask::UICore::UIButton> _actionButton;
    Engine::Ref<Brask::UICore::UIButton> _findButton;
    std::string _actionButtonHasNoItemsSprite;
    std::string _actionButtonHasItemsSprite;
    Engine::Ref<Engine::Image> _actionImage;
    // The three label colours start white, and ReadFields passes these starting values into its
    // lookups.
    Engine::Color _countLabelDoneColor = Engine::Color::White();
    Engine::Color _countLabelCanDoColor = Engine::Color::White();
    Engine::Color _countLabelCannotDoColor = Engine::Color::White();
    // A copy held by the view: a tap passes it to the view model by reference, so the text does
    // not depend on the view model it came from.
    std::string _resourceMovementSource;
    std::shared_ptr<IItemViewModel> _viewModel;
};

}  // namespace Tundralis
