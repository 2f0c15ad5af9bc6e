/*
 * Keeps the list of a crafter's workshops that hold a craft record and publishes one item view
 * model for each. The workshop ids are collected once at construction; starting or claiming a
 * craft then rebuilds the whole list.
 */
#include "hud/crafters/CrafterGoWindowItemsCompactViewModel.h"

#include <memory>

#include "crafting/CraftModel.h"
#include "crafting/ICrafterNPC.h"
#include "hud/crafters/CrafterGoWindowItemCompactViewModel.h"

namespace Tundralis::UI {

CrafterGoWindowItemsCompactViewModel::CrafterGoWindowItemsCompactViewModel(const CrafterWindowContext& context,
                                                                           const ICrafterNPC& crafter)
    : _c(context), _crafterId(crafter.CrafterId()) {
    for (const IWorkshopInfo* info : crafter.WorkshopsInfo())
        if (info != nullptr) _workshops.push_back(info->WorkshopId());
    // Without a craft model the list stays empty and nothing is subscribed, so the later methods
    // can use _c.crafts unchecked.
    if (_c.crafts == nullptr) return;
    Rebuild();
    _craftStarted = Engine::Subscription(_c.crafts->CraftStarted(), [this](WorkshopId id, ItemId) { OnCraftEvent(id); });
    _craftedItemsClaimed =
        Engine::Subscription(_c.crafts->CraftedItemsClaimed(), [this](WorkshopId id, ItemId, int) { OnCraftEvent(id); });
}

void CrafterGoWindowItemsCompactViewModel::OnCraftEvent(WorkshopId workshop) {
    // The events carry any workshop's id, so those of other crafters are filtered out here.
    if (!_disposed && _c.crafts->GetCrafterId(workshop) == _crafterId) Rebuild();
}

void CrafterGoWindowItemsCompactViewModel::Rebuild() {
    Items items;
    // Keeps workshop order: with records at the first and third of three workshops, the list has
    // two items.
    for (WorkshopId workshop : _workshops)
        if (_c.crafts->GetCraftingItem(workshop) != nullptr)
            items.push_back(std::make_shared<CrafterGoWindowItemCompactViewModel>(_c, workshop));
    // The replaced items stop listening even when no view held them.
    DisposeItems();
    // Must follow DisposeItems, which walks whatever _items holds; the other way round the new
    // items would lose their ticks.
    _items.SetValue(std::move(items));
}

void CrafterGoWindowItemsCompactViewModel::DisposeItems() {
    for (const auto& item : _items.Value()) item->Dispose();
}

void CrafterGoWindowItemsCompactViewModel::Dispose() {
    if (_disposed) return;
    // Set first, so the destructor's later call returns early.
    _disposed = true;
    _craftStarted.Reset();
    _craftedItemsClaimed.Reset();
    DisposeItems();
}

}  // namespace Tundralis::UI
