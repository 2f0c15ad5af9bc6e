/*
 * Builds what the big crafter's window shows: a title and picture from the NPC's look, a fixed
 * list of product rows and a slot list that is replaced when the craft model reports a change. The
 * constructor copies the workshop ids and the look's texts, so the crafter itself is not kept
 * here. Each slot gets a callback that sets the origin for the claim flights, which links a
 * claimed slot to the icons that fly from it.
 */
#include "hud/crafters/BigCrafterWindowViewModel.h"

#include <algorithm>
#include <memory>
#include <utility>

#include "crafting/BigCrafterSlotsDataSerializable.h"
#include "crafting/CraftModel.h"
#include "crafting/ICrafterNPC.h"
#include "crafting/idleloot/IItemsPanelFlights.h"
#include "hud/INpcLook.h"
#include "hud/crafters/BigCrafterCraftingSlotViewModel.h"
#include "hud/crafters/BigCrafterWindow.h"
#include "hud/crafters/BigCrafterWindowItemViewModel.h"
#include "hud/crafters/CrafterWindowsSupport.h"
#include "platform/core/Transform.h"
#include "ui_framework/facade/UIModel.h"

namespace Tundralis::UI {

// Without an inventory the flights are given a null craft model and so subscribe to nothing, in
// line with the window listing nothing in that case.
BigCrafterWindowViewModel::BigCrafterWindowViewModel(const CrafterWindowContext& context, const ICrafterNPC& crafter)
    : _c(context),
      _crafterId(crafter.CrafterId()),
      _flights(context.inventory != nullptr ? context.crafts : nullptr, context.flights, crafter,
               CrafterClaimFlights::Refunds::Ignore) {
    for (const IWorkshopInfo* info : crafter.WorkshopsInfo())
        if (info != nullptr) _workshops.push_back(info->WorkshopId());
    const INpcLook* look = NpcLookOf(crafter);
    // A crafter without a look gets the suffix alone, "'S CRAFT", and an empty picture.
    _titleText = (look != nullptr ? look->Name() : std::string()) + TitleSuffix;
    if (look != nullptr) _picture = look->Portrait();
    _slots.SetValue(Slots{});
    // BuildSlots uses the craft model unchecked, so both its direct call and its subscription must
    // stay below this test.
    if (_c.crafts == nullptr || _c.inventory == nullptr) return;
    BuildItems();
    BuildSlots();
    _slotsUpdated = Engine::Subscription(_c.crafts->SlotsUpdated(), _alive.Guard([this] { BuildSlots(); }));
}

void BigCrafterWindowViewModel::BuildItems() {
    for (const auto& row : _items)
        if (row != nullptr) row->Dispose();
    _items.clear();
    // The story as it stands at opening: the rows are not rebuilt while the window is open.
    for (WorkshopId workshop : _workshops) {
        const CrafterWindowContext::WorkshopLock lock = _c.LockOf(workshop);
        // A workshop that is gone gets no row, while a locked one keeps its row and passes the
        // lock on.
        if (lock.gone) continue;
        _items.push_back(std::make_shared<BigCrafterWindowItemViewModel>(_c, workshop, _crafterId, lock.locked));
    }
}

void BigCrafterWindowViewModel::DisposeSlots() {
    for (const auto& slot : _slots.Value())
        if (slot != nullptr) slot->Dispose();
}

void BigCrafterWindowViewModel::BuildSlots() {
    if (_disposed) return;
    // The old slots are disposed before their replacements are made; observers receive the new
    // list only once it is complete.
    DisposeSlots();
    const BigCrafterSlotsDataSerializable* queue = _c.crafts->GetCrafterSlots(_crafterId);
    // A crafter that never queued anything has no slot record: its area stays empty.
    if (queue == nullptr) {
        // An already empty list is not published again.
        if (!_slots.Value().empty()) _slots.SetValue(Slots{});
        return;
    }
    Slots slots;
    // The position in the queue becomes the slot's index. The callback runs before the claim, so
    // the origin is already set when the claim event starts a flight.
    for (size_t i = 0; i < queue->_slots.size(); ++i)
        slots.push_back(std::make_shared<BigCrafterCraftingSlotViewModel>(
            _c, queue->_slots[i].WorkshopId(), _crafterId, static_cast<int>(i),
            _alive.Guard([this](Engine::RectTransform* icon) { _flights.SetOrigin(icon); })));
    _slots.SetValue(std::move(slots));
}

void BigCrafterWindowViewModel::HandleBackButtonClick() {
    if (!_disposed && _c.ui != nullptr) _c.ui->HideWindow<BigCrafterWindow>();
}

void BigCrafterWindowViewModel::Dispose() {
    if (_disposed) return;
    _disposed = true;
    _alive.Kill();
    _slotsUpdated.Reset();
    _flights.Dispose();
    for (const auto& row : _items)
        if (row != nullptr) row->Dispose();
    // Slots and rows are disposed but stay in their lists, so references to those lists remain
    // usable.
    DisposeSlots();
}

}  // namespace Tundralis::UI
