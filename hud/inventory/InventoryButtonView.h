/*
 * Declares the view component of the HUD's inventory button, which is both a bound widget and a
 * landing place for flying item icons. Its object references come from authored fields, while the
 * view model arrives separately through Init.
 */
#pragma once

#include <memory>

#include "crafting/views/IResourcesFlightDestination.h"
#include "hud/inventory/IInventoryButtonViewModel.h"
#include "platform/core/ClassBase.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Object.h"
#include "platform/ui/RectTransform.h"
#include "ui_framework/widgets/ButtonClickListening.h"
#include "ui_framework/widgets/UIButton.h"
#include "ui_framework/widgets/UIButtonEvent.h"

namespace Brask::Reactive {
class IReactivePropertyObserver;
}

namespace Tundralis::UI {

// The HUD's inventory button. Every item's flying icon may land on it: the
// one authored rectangle (its own when none is authored).
class InventoryButtonView : public Engine::Component, public IResourcesFlightDestination {
public:
    ENGINE_CLASS(InventoryButtonView, Component)
    void ReadFields(Engine::FieldReader& fields) override;

    // May be called again to switch view models; a null one unbinds the view.
    void Init(std::shared_ptr<IInventoryButtonViewModel> viewModel, Brask::Reactive::IReactivePropertyObserver& observer);
    Engine::RectTransform* GetDestination(ItemId id) override;
    IInventoryButtonViewModel* ViewModel() const { return _viewModel.get(); }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnClick();
    Engine::GameObject* ButtonObject() const;

    // The code checks each of these three references before using it, so an unassigned one
    // disables just its own part.
    Engine::Ref<Engine::GameObject> _newBadge;
    Engine::Ref<Brask::UICore::UIButton> _inventoryButton;
    Engine::Ref<Engine::RectTransform> _itemsFlightDestination;
    // Shared ownership; null until Init, so ViewModel may return null.
    std::shared_ptr<IInventoryButtonViewModel> _viewModel;
    Brask::UICore::ButtonClickListening _clickAction;
};

}  // namespace Tundralis::UI
