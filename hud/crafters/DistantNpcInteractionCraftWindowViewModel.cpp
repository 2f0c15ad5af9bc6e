/*
 * Turns the distant window's taps into a hide followed by opening the chosen crafter's own window.
 * The constructor sorts the group's crafters by type, and each tap looks up the type it needs
 * there. The UI, the openers and the crafters are borrowed pointers, which Dispose drops without
 * deleting.
 */
#include "hud/crafters/DistantNpcInteractionCraftWindowViewModel.h"

#include <string>

#include "crafting/ICrafterNPC.h"
#include "crafting/ICrafterWindows.h"
#include "hud/INpcLook.h"
#include "hud/crafters/DistantNpcInteractionCraftWindow.h"
#include "platform/core/Log.h"
#include "ui_framework/facade/UIModel.h"

namespace Tundralis::UI {

DistantNpcInteractionCraftWindowViewModel::DistantNpcInteractionCraftWindowViewModel(
    Brask::UICore::UIModel* ui, ICrafterWindows* crafterWindows, const INpcLook* npcSettings,
    const std::vector<ICrafterNPC*>& crafters)
    : _ui(ui), _crafterWindows(crafterWindows) {
    // Without a look the icon name stays empty.
    if (npcSettings != nullptr) _npcIcon = npcSettings->Portrait();
    // Null entries are skipped, and with two traders in the list the first one answers the trade
    // button.
    for (ICrafterNPC* crafter : crafters)
        if (crafter != nullptr) _crafters.insert(crafter->CrafterType(), crafter);
}

ICrafterNPC* DistantNpcInteractionCraftWindowViewModel::CrafterOf(CrafterType type) const {
    auto found = _crafters.find(type);
    return found != _crafters.end() ? found->second : nullptr;
}

void DistantNpcInteractionCraftWindowViewModel::HideWindow() {
    if (_ui != nullptr) _ui->HideWindow<DistantNpcInteractionCraftWindow>();
}

void DistantNpcInteractionCraftWindowViewModel::HandleCraftButtonClick() {
    // Looked up before hiding, because Dispose empties the map and a later lookup could then
    // report a crafter the group does have as missing.
    ICrafterNPC* bigCrafter = CrafterOf(CrafterType::BigCrafter);
    HideWindow();
    if (bigCrafter == nullptr) {
        if (!_noBigCrafterTold)
            Engine::Log::Warning("[DistantNpcInteractionCraftWindow] The group has no big crafter: no craft window opens");
        _noBigCrafterTold = true;
        return;
    }
    if (_crafterWindows != nullptr) _crafterWindows->ShowBigCrafterWindow(*bigCrafter);
}

void DistantNpcInteractionCraftWindowViewModel::HandleTradeButtonClick() {
    ICrafterNPC* trader = CrafterOf(CrafterType::Trader);
    HideWindow();
    if (trader == nullptr) {
        // The trader has its own flag, so a warning already given for the big crafter does not
        // silence this one.
        if (!_noTraderTold) Engine::Log::Warning("[DistantNpcInteractionCraftWindow] The group has no trader: no trader window opens");
        _noTraderTold = true;
        return;
    }
    if (_crafterWindows != nullptr) _crafterWindows->ShowTraderWindow(*trader);
}

void DistantNpcInteractionCraftWindowViewModel::HandleBackButtonClick() { HideWindow(); }

// Can be repeated without effect. Afterwards HideWindow does nothing and CrafterOf returns null
// for every type, while the icon name remains readable.
void DistantNpcInteractionCraftWindowViewModel::Dispose() {
    _crafters.clear();
    _crafterWindows = nullptr;
    _ui = nullptr;
}

}  // namespace Tundralis::UI
