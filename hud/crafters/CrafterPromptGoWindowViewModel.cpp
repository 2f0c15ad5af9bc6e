/*
 * Holds what a crafter's prompt shows and opens the matching window on a tap. The constructor
 * copies type, workshops, portrait and texts, then computes the bubble and subscribes to craft
 * events. Each event for one of its workshops recomputes the bubble from all of them instead of
 * adjusting it.
 */
#include "hud/crafters/CrafterPromptGoWindowViewModel.h"

#include <algorithm>

#include "crafting/CraftModel.h"
#include "crafting/ICrafterNPC.h"
#include "crafting/ICrafterWindows.h"
#include "crafting/ICraftingItem.h"
#include "hud/INpcLook.h"
#include "hud/crafters/CrafterWindowsSupport.h"

namespace Tundralis::UI {

const char* CrafterPromptGoWindowViewModel::TitleOf(CrafterType type) {
    switch (type) {
        case CrafterType::Converter: return "DISMANTLE";
        case CrafterType::Trader: return "TRADE";
        case CrafterType::BigCrafter: return "CRAFT";
        case CrafterType::WeaponTrader: return "GUN SHOP";
        case CrafterType::BaseLevelUpgradesTrader: return "TRADE";
        // Empty and not null, because the result initialises a std::string.
        default: return "";
    }
}

CrafterPromptGoWindowViewModel::CrafterPromptGoWindowViewModel(const CrafterWindowContext& context, ICrafterNPC& crafter)
    : _c(context), _crafter(&crafter), _type(crafter.CrafterType()), _titleText(TitleOf(crafter.CrafterType())) {
    for (const IWorkshopInfo* info : crafter.WorkshopsInfo())
        if (info != nullptr) _workshops.push_back(info->WorkshopId());
    if (const INpcLook* look = NpcLookOf(crafter)) {
        _crafterImage = look->Portrait();
        _nameText = look->Name();
    }
    // Runs before subscribing, so crafts finished before the prompt existed already show.
    UpdateBubble();
    if (_c.crafts == nullptr) return;
    _craftFinished = Engine::Subscription(_c.crafts->CraftFinished(), _alive.Guard([this](WorkshopId workshop, ItemId) {
        // The event names a workshop, not a crafter, so crafts of other crafters are filtered out
        // here.
        if (IsCraftersWorkshop(workshop)) UpdateBubble();
    }));
    _craftedItemsClaimed =
        Engine::Subscription(_c.crafts->CraftedItemsClaimed(), _alive.Guard([this](WorkshopId workshop, ItemId, int) {
            // Recomputed, not cleared: with two finished workshops, claiming one leaves the other
            // finished and the bubble stays.
            if (IsCraftersWorkshop(workshop)) UpdateBubble();
        }));
}

bool CrafterPromptGoWindowViewModel::IsCraftersWorkshop(WorkshopId workshop) const {
    return std::find(_workshops.begin(), _workshops.end(), workshop) != _workshops.end();
}

// One finished record is enough; a workshop without a record counts as not finished. The property
// is set once, after the loop, so listeners see no intermediate value.
void CrafterPromptGoWindowViewModel::UpdateBubble() {
    bool finished = false;
    if (_c.crafts != nullptr)
        for (WorkshopId workshop : _workshops)
            if (const ICraftingItem* record = _c.crafts->GetCraftingItem(workshop); record != nullptr && record->IsCrafted())
                finished = true;
    _isExclamationBubbleVisible.SetValue(finished);
}

void CrafterPromptGoWindowViewModel::HandleInteractButtonClick() {
    ICrafterNPC* crafter = _crafter.Get();
    if (_disposed || crafter == nullptr || _c.crafterWindows == nullptr) return;
    switch (_type) {
        case CrafterType::Trader: _c.crafterWindows->ShowTraderWindow(*crafter); break;
        case CrafterType::BigCrafter: _c.crafterWindows->ShowBigCrafterWindow(*crafter); break;
        case CrafterType::WeaponTrader: _c.crafterWindows->ShowWeaponTraderWindow(*crafter); break;
        case CrafterType::BaseLevelUpgradesTrader: _c.crafterWindows->ShowBaseLevelUpgradesTraderWindow(*crafter); break;
        // Converters land here, as does every type without a case of its own.
        default: _c.crafterWindows->ShowCrafterWindow(*crafter); break;
    }
}

void CrafterPromptGoWindowViewModel::Dispose() {
    if (_disposed) return;
    _disposed = true;
    // Killed before the subscriptions go, because a raise already under way can still call the
    // guarded listeners.
    _alive.Kill();
    _craftFinished.Reset();
    _craftedItemsClaimed.Reset();
}

}  // namespace Tundralis::UI
