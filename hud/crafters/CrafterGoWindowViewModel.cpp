/*
 * Switches a crafter's world window between full rows and a compact strip, or closes it, as the
 * base watch reports the player's arrivals and departures. Each switch disposes the old content
 * before a new child view model is published through its reactive property. The hooks use
 * _c.crafts unchecked because they run only after Start has found it non-null.
 */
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
    : CrafterProximityWatch(context, crafter) {
    if (const INpcLook* look = NpcLookOf(crafter)) _title = look->Name() + TitleSuffix;
    else _title = TitleSuffix;
    if (_c.backgrounds != nullptr)
        _headerBackground = crafter.CrafterId() == CrafterId::Engine ? _c.backgrounds->WorkbenchHeaders()._engine
                                                                     : _c.backgrounds->WorkbenchHeaders()._electronics;
    // Called here and not in the base constructor, which runs before this class's overrides and
    // properties exist.
    Start();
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
    // Runs even when the full view is already up, so a repeated arrival rebuilds the rows.
    DisposeItems();
    _itemsViewModel.SetValue(std::make_shared<CrafterGoWindowItemsViewModel>(_c, *crafter));
    _isFullSizeViewVisible.SetValue(true);
    _isCompactViewVisible.SetValue(false);
}

void CrafterGoWindowViewModel::DisableFullSizeView() {
    DisposeItems();
    _isFullSizeViewVisible.SetValue(false);
    MultiCrafter* crafter = _crafter.Get();
    // With nothing crafting no strip is built. That case comes from Start, since a departure in
    // the same state closes the window instead.
    if (crafter == nullptr || !_c.crafts->CheckAnyCrafting(*crafter)) return;
    _itemsCompactViewModel.SetValue(std::make_shared<CrafterGoWindowItemsCompactViewModel>(_c, *crafter));
    _isCompactViewVisible.SetValue(true);
}

void CrafterGoWindowViewModel::CloseWindow() {
    MultiCrafter* crafter = _crafter.Get();
    Brask::UICore::UIOwner* owner = crafter != nullptr ? CrafterOwnerOf(*crafter) : nullptr;
    if (_c.ui != nullptr && owner != nullptr) _c.ui->HideWorldWindow<CrafterGoWindow>(owner);
}

void CrafterGoWindowViewModel::Dispose() {
    // Stop is true only once, so the destructor's call does nothing after an explicit Dispose.
    // Unlike DisposeItems, the properties keep their values and raise no change during teardown.
    if (!Stop()) return;
    if (const auto& items = _itemsViewModel.Value()) items->Dispose();
    if (const auto& strip = _itemsCompactViewModel.Value()) strip->Dispose();
}

}  // namespace Tundralis::UI
