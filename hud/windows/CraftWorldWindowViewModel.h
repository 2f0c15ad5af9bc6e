#pragma once

#include "hud/windows/CraftWorldWindowViewModelBase.h"
#include "items/SimpleItemIdProvider.h"

namespace Brask::UICore {
class UIModel;
}

namespace Tundralis::UI {

// Holds the product named for the window before the base reads it.
struct CraftWorldWindowProduct {
    explicit CraftWorldWindowProduct(ItemId product) : productProvider(product) {}
    SimpleItemIdProvider productProvider;
};

// An ordinary workshop's window: the recipe's product, the amount slider's
// offer, the stop button, and an advert resource even when everything is held.
class CraftWorldWindowViewModel final : private CraftWorldWindowProduct, public CraftWorldWindowViewModelBase {
public:
    static constexpr const char* AdPlacement = "rew_GetRes_Craft";
    static constexpr const char* PopupAdPlacement = "rew_GetRes_Craft_Popup";

    // The collaborators' product is replaced by `product`.
    CraftWorldWindowViewModel(CraftWorldWindowCollaborators collaborators, ItemId product, Brask::UICore::UIModel* ui);

    void HandleStopCraftButtonClick() override;

protected:
    std::string GetAdditionalItemsAdPlacement() const override { return AdPlacement; }
    std::string GetAdditionalItemsPopupAdPlacement() const override { return PopupAdPlacement; }
    void HideWindow() override;
    bool GiveResourcesForAdIfRequirementFulfilled() const override { return true; }

private:
    static CraftWorldWindowCollaborators WithProduct(CraftWorldWindowCollaborators collaborators,
                                                     const IItemIdProvider* product);

    Engine::Ref<Brask::UICore::UIModel> _ui;
};

}  // namespace Tundralis::UI
