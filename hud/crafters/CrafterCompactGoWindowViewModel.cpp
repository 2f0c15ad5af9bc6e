/*
 * Turns a crafter's proximity and crafting state into the content of its compact window. The
 * constructor fixes portrait, title and name once, then starts the inherited proximity watch,
 * whose hooks switch the item strip on and off. The strip's view model is owned through a reactive
 * property and disposed before it is replaced or dropped. A click on the interact button opens the
 * screen window that fits the crafter's type.
 */
#include "hud/crafters/CrafterCompactGoWindowViewModel.h"

#include "crafting/CraftModel.h"
#include "crafting/CraftSettings.h"
#include "crafting/CraftersGroupSettings.h"
#include "crafting/ICrafterWindows.h"
#include "crafting/MultiCrafter.h"
#include "hud/INpcLook.h"
#include "hud/crafters/CrafterCompactGoWindow.h"
#include "hud/crafters/CrafterGoWindowItemsCompactViewModel.h"
#include "hud/crafters/CrafterWindowsSupport.h"
#include "player/character/CharacterInteractionModel.h"
#include "ui_framework/facade/UIModel.h"

namespace Tundralis::UI {

const char* CrafterCompactGoWindowViewModel::TitleOf(CrafterType type) {
    switch (type) {
        case CrafterType::Converter: return "DISMANTLE";
        case CrafterType::Trader: return "TRADE";
        case CrafterType::BigCrafter: return "CRAFT";
        case CrafterType::WeaponTrader: return "TRADE";
        case CrafterType::BaseLevelUpgradesTrader: return "TRADE";
        default: return "";
    }
}

CrafterCompactGoWindowViewModel::CrafterCompactGoWindowViewModel(const CrafterWindowContext& context, MultiCrafter& crafter)
    : CrafterProximityWatch(context, crafter) {
    const INpcLook* look = NpcLookOf(crafter);
    if (look != nullptr) _image = look->Portrait();
    // Label overrides are looked up by crafter id and win over the built-in verb; without recipe
    // settings the lookup is skipped and TitleOf decides.
    const CrafterButtonLabelOverrideSettings* title =
        _c.recipes != nullptr ? _c.recipes->GetButtonLabelOverride(crafter.CrafterId()) : nullptr;
    _titleText = title != nullptr ? title->LabelText() : TitleOf(crafter.CrafterType());
    const CrafterButtonLabelOverrideSettings* name =
        _c.recipes != nullptr ? _c.recipes->GetNameLabelOverride(crafter.CrafterId()) : nullptr;
    // Falls through in order: override, the NPC's own name, then an empty string when there is no
    // look either.
    _nameText = name != nullptr ? name->LabelText() : look != nullptr ? look->Name() : std::string();
    // Comes last so that anything the watch triggers finds the image and texts already filled in.
    Start();
}

void CrafterCompactGoWindowViewModel::DisposeStrip() {
    // Dropping the pointer alone might not stop the strip, since a view can share ownership;
    // Dispose ends its craft subscriptions at once.
    if (const auto& strip = _itemsCompactViewModel.Value()) strip->Dispose();
    _itemsCompactViewModel.SetValue(nullptr);
}

void CrafterCompactGoWindowViewModel::EnableProgressView() {
    DisposeStrip();
    MultiCrafter* crafter = _crafter.Get();
    if (crafter == nullptr || !_c.crafts->CheckAnyCrafting(*crafter)) return;
    // The strip is published before the flag turns true, so whoever reacts to the flag can already
    // read it.
    _itemsCompactViewModel.SetValue(std::make_shared<CrafterGoWindowItemsCompactViewModel>(_c, *crafter));
    _isProgressVisible.SetValue(true);
}

void CrafterCompactGoWindowViewModel::DisableProgressView() {
    DisposeStrip();
    _isProgressVisible.SetValue(false);
}

void CrafterCompactGoWindowViewModel::CloseWindow() {
    MultiCrafter* crafter = _crafter.Get();
    // The owner identifies which window to hide, and it can only be derived from a live crafter;
    // with none, nothing is hidden.
    Brask::UICore::UIOwner* owner = crafter != nullptr ? CrafterOwnerOf(*crafter) : nullptr;
    if (_c.ui != nullptr && owner != nullptr) _c.ui->HideWorldWindow<CrafterCompactGoWindow>(owner);
}

void CrafterCompactGoWindowViewModel::HandleInteractButtonClick() {
    MultiCrafter* crafter = _crafter.Get();
    if (_disposed || crafter == nullptr || _c.crafterWindows == nullptr) return;
    switch (crafter->CrafterType()) {
        case CrafterType::Trader: _c.crafterWindows->ShowTraderWindow(*crafter); break;
        case CrafterType::BigCrafter: _c.crafterWindows->ShowBigCrafterWindow(*crafter); break;
        case CrafterType::WeaponTrader: _c.crafterWindows->ShowWeaponTraderWindow(*crafter); break;
        case CrafterType::BaseLevelUpgradesTrader: _c.crafterWindows->ShowBaseLevelUpgradesTraderWindow(*crafter); break;
        // Types without a case of their own, Converter among them, open the general crafter
        // window.
        default: _c.crafterWindows->ShowCrafterWindow(*crafter); break;
    }
}

void CrafterCompactGoWindowViewModel::Dispose() {
    // A false result from Stop() ends the call, so the strip is disposed only on the call that
    // really stops the watch.
    if (!Stop()) return;
    if (const auto& strip = _itemsCompactViewModel.Value()) strip->Dispose();
}

}  // namespace Tundralis::UI
