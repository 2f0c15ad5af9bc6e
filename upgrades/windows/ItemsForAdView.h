/*
 * Declares the component behind the advert offer's button. Its widgets are references filled by
 * ReadFields, its content comes from the view model given to Init, and the click listener lives
 * only between OnEnable and OnDisable.
 */
#pragma once

#include <memory>

#include "framework/reactive/IReactivePropertyObserver.h"
#include "platform/core/ClassBase.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "ui_framework/widgets/UIButton.h"

namespace Tundralis::UI {
class AdIcon;
}

namespace Tundralis {

class IItemsForAdViewModel;

// The advert offer's button: the item's icon, "+amount" and the advert badge.
class ItemsForAdView : public Engine::Component {
public:
    ENGINE_CLASS(ItemsForAdView, Component)
    void ReadFields(Engine::FieldReader& fields) override;

    // A null view model is accepted: the view then keeps its widgets as they are and ignores
    // clicks.
    void Init(std::shared_ptr<IItemsForAdViewModel> viewModel, Brask::Reactive::IReactivePropertyObserver& observer);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnGetItemButtonClick();

    Engine::Ref<Brask::UICore::UIButton> _getItemButton;
    Engine::Ref<Engine::Image> _itemsForAdIcon;
    Engine::Ref<Engine::Text> _itemsForAdLabel;
    Engine::Ref<UI::AdIcon> _getItemsAdIcon;
    // Shared ownership, so the offer lives at least as long as the view holds it here.
    std::shared_ptr<IItemsForAdViewModel> _viewModel;
};

}  // namespace Tundralis
