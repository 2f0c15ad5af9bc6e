/*
 * Drives a crafter's button on the NPC map. The constructor collects the crafter's workshop ids,
 * fixes whether the button is active and computes the mark, which craft events then recompute
 * until Dispose. An active tap goes to ShowWindow, which each derived class maps to one window
 * call.
 */
#include "scavenges/npcmap/NpcMapItemBaseButtonViewModel.h"

#include <algorithm>

#include "crafting/CraftModel.h"
#include "crafting/ICrafterWindows.h"
#include "crafting/ICraftingItem.h"
#include "crafting/views/IToastPresenter.h"

namespace Tundralis::UI {

NpcMapItemBaseButtonViewModel::NpcMapItemBaseButtonViewModel(const NpcMapContext& context, const Tundralis::Crafter& entry,
                                                             MultiCrafter& crafter)
    : _c(context), _entry(entry), _crafter(&crafter) {
    for (const IWorkshopInfo* info : crafter.WorkshopsInfo())
        if (info != nullptr) _workshops.push_back(info->WorkshopId());
    // Fixed while the map is open.
    _isActive = _c.IsReached(_entry.TaskToUnlock);
    // Needs _workshops and _isActive, both set above. It also catches crafts that finished before
    // the map opened, for which no event will come.
    UpdateNotification();
    if (_c.crafts == nullptr) return;
    _craftFinished = Engine::Subscription(_c.crafts->CraftFinished(), _alive.Guard([this](WorkshopId workshop, ItemId) {
        if (IsCraftersWorkshop(workshop)) UpdateNotification();
    }));
    // A claim recomputes the mark instead of clearing it, because another workshop of the same
    // crafter may still hold a finished craft.
    _craftedItemsClaimed = Engine::Subscription(_c.crafts->CraftedItemsClaimed(), _alive.Guard([this](WorkshopId workshop, ItemId, int) {
        if (IsCraftersWorkshop(workshop)) UpdateNotification();
    }));
}

bool NpcMapItemBaseButtonViewModel::IsCraftersWorkshop(WorkshopId workshop) const {
    return std::find(_workshops.begin(), _workshops.end(), workshop) != _workshops.end();
}

void NpcMapItemBaseButtonViewModel::UpdateNotification() {
    bool finished = false;
    // A locked button keeps its mark off even when a craft is done. Otherwise one finished
    // workshop is enough: with the second of three crafted, the third is not asked.
    if (_isActive && _c.crafts != nullptr)
        for (WorkshopId workshop : _workshops)
            if (const ICraftingItem* record = _c.crafts->GetCraftingItem(workshop); record != nullptr && record->IsCrafted()) {
                finished = true;
                break;
            }
    _showCraftFinishedNotification.SetValue(finished);
}

void NpcMapItemBaseButtonViewModel::HandleActiveButtonClick() {
    if (_disposed || !_isActive) return;
    // The crafter may have left with its scene.
    if (MultiCrafter* crafter = _crafter.Get()) ShowWindow(*crafter);
}

void NpcMapItemBaseButtonViewModel::HandleInactiveButtonClick() {
    if (!_disposed && _c.toasts != nullptr) _c.toasts->ShowToast(LockedToast);
}

// The owning entry disposes its buttons and the destructor calls this again, so the flag turns the
// second call into a no-op.
void NpcMapItemBaseButtonViewModel::Dispose() {
    if (_disposed) return;
    _disposed = true;
    _alive.Kill();
    _craftFinished.Reset();
    _craftedItemsClaimed.Reset();
}

// Without crafter windows the tap does nothing, as in the three overrides below.
void NpcMapItemTraderButtonViewModel::ShowWindow(ICrafterNPC& crafter) {
    if (Context().crafterWindows != nullptr) Context().crafterWindows->ShowTraderWindow(crafter);
}

void NpcMapItemCrafterButtonViewModel::ShowWindow(ICrafterNPC& crafter) {
    if (Context().crafterWindows != nullptr) Context().crafterWindows->ShowBigCrafterWindow(crafter);
}

void NpcMapItemWeaponTraderButtonViewModel::ShowWindow(ICrafterNPC& crafter) {
    if (Context().crafterWindows != nullptr) Context().crafterWindows->ShowWeaponTraderWindow(crafter);
}

void NpcMapItemBaseLevelUpgradesTraderButtonViewModel::ShowWindow(ICrafterNPC& crafter) {
    if (Context().crafterWindows != nullptr) Context().crafterWindows->ShowBaseLevelUpgradesTraderWindow(crafter);
}

}  // namespace Tundralis::UI
