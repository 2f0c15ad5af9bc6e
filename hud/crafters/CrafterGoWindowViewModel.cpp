#include "hud/crafters/CrafterGoWindowViewModel.h"

#include <utility>

#include "crafting/CraftModel.h"
#include "crafting/MultiCrafter.h"
#include "hud/INpcLook.h"
#include "hud/crafters/CrafterGoWindow.h"
#include "hud/crafters/CrafterGoWindowItemsCompactViewModel.h"
#include "hud/crafters/CrafterGoWindowItemsViewModel.h"
#include "hud/crafters/CrafterWindowsSupport.h"
#include "items/catalogue/ItemBackgroundSettings.h"
#include "player/character/CharacterInteractionModel.h"
#include "ui_framework/facade/UIModel.h"

namespace Tundralis::UI {

CrafterGoWindowViewModel::CrafterGoWindowViewModel(const CrafterWindowContext& context, MultiCrafter& crafter)
    : _c(context), _crafter(&crafter) {
    if (const INpcLook* look = NpcLookOf(crafter)) _title = look->Name() + TitleSuffix;
    else _title = TitleSuffix;
    if (_c.backgrounds != nullptr)
        _headerBackground = crafter.CrafterId() == CrafterId::Engine ? _c.backgrounds->WorkbenchHeaders()._engine
                                                                     : _c.backgrounds->WorkbenchHeaders()._electronics;
    if (_c.crafts == nullptr) return;
    if (Gameplay::InteractionWatch::IsUnder(_c.interaction, crafter)) EnableFullSizeView();
    else DisableFullSizeView();
    // A raise runs the listeners it started with: a view model disposed by an earlier listener is still called.
    _interactions.Watch(_c.interaction, _alive, this, &CrafterGoWindowViewModel::OnInteractionStarted,
                        &CrafterGoWindowViewModel::OnInteractionEnded);
}

bool CrafterGoWindowViewModel::IsThisCrafter(Gameplay::IInteractable& interactable) const {
    const auto* crafter = dynamic_cast<const ICrafterNPC*>(&interactable);
    const MultiCrafter* mine = _crafter.Get();
    return crafter != nullptr && mine != nullptr && crafter->CrafterId() == mine->CrafterId();
}

void CrafterGoWindowViewModel::DisposeItems() {
    if (const auto& items = _itemsViewModel.Value()) items->Dispose();
    if (const auto& strip = _itemsCompactViewModel.Value()) strip->Dispose();
    _itemsViewModel.SetValue(nullptr);
    _itemsCompactViewModel.SetValue(nullptr);
}

void CrafterGoWindowViewModel::EnableFullSizeView() {
    MultiCrafter* crafter = _crafter.Get();
    if (crafter == nullptr) return;
    DisposeItems();
    _itemsViewModel.SetValue(std::make_shared<CrafterGoWindowItemsViewModel>(_c, *crafter));
    _isFullSizeViewVisible.SetValue(true);
    _isCompactViewVisible.SetValue(false);
}

void CrafterGoWindowViewModel::DisableFullSizeView() {
    DisposeItems();
    _isFullSizeViewVisible.SetValue(false);
    MultiCrafter* crafter = _crafter.Get();
    if (crafter == nullptr || !_c.crafts->CheckAnyCrafting(*crafter)) return;
    _itemsCompactViewModel.SetValue(std::make_shared<CrafterGoWindowItemsCompactViewModel>(_c, *crafter));
    _isCompactViewVisible.SetValue(true);
}

void CrafterGoWindowViewModel::OnInteractionStarted(Gameplay::IInteractable& interactable) {
    if (_disposed || !IsThisCrafter(interactable)) return;
    _isPlayerNearby = true;
    EnableFullSizeView();
}

void CrafterGoWindowViewModel::OnInteractionEnded(Gameplay::IInteractable& interactable) {
    if (_disposed || !IsThisCrafter(interactable)) return;
    _isPlayerNearby = false;
    MultiCrafter* crafter = _crafter.Get();
    if (crafter != nullptr && !_isPlayerNearby && !_c.crafts->CheckAnyCrafting(*crafter)) {
        Brask::UICore::UIOwner* owner = CrafterOwnerOf(*crafter);
        if (_c.ui != nullptr && owner != nullptr) _c.ui->HideWorldWindow<CrafterGoWindow>(owner);
        return;
    }
    DisableFullSizeView();
}

void CrafterGoWindowViewModel::Dispose() {
    if (_disposed) return;
    _disposed = true;
    _alive.reset();
    _interactions.Reset();
    if (const auto& items = _itemsViewModel.Value()) items->Dispose();
    if (const auto& strip = _itemsCompactViewModel.Value()) strip->Dispose();
}

}  // namespace Tundralis::UI
