/*
 * Binds the shared workshop window logic to one fixed product: the constructor swaps its own
 * provider into the collaborators, hands them to the base and then starts it, while the overrides
 * supply the stop and the hide.
 */
#include "hud/windows/CraftWorldWindowViewModel.h"

#include <utility>

#include "crafting/CraftModel.h"
#include "crafting/Workshop.h"
#include "hud/windows/CraftWorldWindow.h"
#include "ui_framework/facade/UIModel.h"
#include "ui_framework/world/UIOwner.h"

namespace Tundralis::UI {

CraftWorldWindowCollaborators CraftWorldWindowViewModel::WithProduct(CraftWorldWindowCollaborators collaborators,
                                                                     const IItemIdProvider* product) {
    // The pointer leads to a provider inside the same object, in a base that is constructed first,
    // so it is valid when the window base reads it and for as long as that base lives.
    collaborators.product = product;
    return collaborators;
}

CraftWorldWindowViewModel::CraftWorldWindowViewModel(CraftWorldWindowCollaborators collaborators, ItemId product,
                                                     Brask::UICore::UIModel* ui)
    : CraftWorldWindowProduct(product),
      CraftWorldWindowViewModelBase(WithProduct(std::move(collaborators), &productProvider)),
      _ui(ui) {
    Start();
}

void CraftWorldWindowViewModel::HandleStopCraftButtonClick() {
    if (Collaborators().crafts != nullptr) Collaborators().crafts->StopCraft(GetWorkshopId());
}

void CraftWorldWindowViewModel::HideWindow() {
    Brask::UICore::UIModel* ui = _ui.Get();
    Brask::UICore::UIOwner* owner = OwnerOf(GetWorkshop());
    if (ui != nullptr && owner != nullptr) ui->HideWorldWindow<CraftWorldWindow>(owner);
}

}  // namespace Tundralis::UI
