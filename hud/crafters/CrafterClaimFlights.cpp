/*
 * Follows the craft model's claims, and stopped crafts if asked to, and sends the items to the
 * items panel. Both handlers drop events from workshops outside the crafter's list, then pass each
 * item to Fly, which starts at the current origin.
 */
#include "hud/crafters/CrafterClaimFlights.h"

#include <algorithm>

#include "crafting/CraftModel.h"
#include "crafting/ICrafterNPC.h"
#include "crafting/idleloot/IItemsPanelFlights.h"
#include "platform/core/Transform.h"

namespace Tundralis::UI {

CrafterClaimFlights::CrafterClaimFlights(CraftModel* crafts, IItemsPanelFlights* flights, const ICrafterNPC& crafter,
                                         Refunds refunds)
    : _flights(flights) {
    for (const IWorkshopInfo* info : crafter.WorkshopsInfo())
        if (info != nullptr) _workshops.push_back(info->WorkshopId());
    if (crafts == nullptr) return;
    _craftedItemsClaimed = Engine::Subscription(crafts->CraftedItemsClaimed(), [this](WorkshopId id, ItemId item, int count) {
        if (IsCraftersWorkshop(id)) Fly(item, count);
    });
    if (refunds == Refunds::Ignore) return;
    // The crafted part of a stopped craft comes as its own claim; the refunds fly here.
    _craftStopped = Engine::Subscription(crafts->CraftStopped(), [this](WorkshopId id, const CraftModel::RefundMap& returned, ItemId, int) {
        if (!IsCraftersWorkshop(id)) return;
        // Each refunded item gets a flight of its own, all from the same origin.
        for (const auto& [item, amount] : returned) Fly(item, amount);
    });
}

bool CrafterClaimFlights::IsCraftersWorkshop(WorkshopId workshop) const {
    return std::find(_workshops.begin(), _workshops.end(), workshop) != _workshops.end();
}

// An amount of zero or less starts nothing. For 25 items the full count of 25 is passed on
// together with the limit of 10 icons.
void CrafterClaimFlights::Fly(ItemId item, int count) {
    Engine::RectTransform* origin = _origin.Get();
    if (origin == nullptr || _flights == nullptr || count < 1) return;
    _flights->StartFlightToItemsPanel(item, count, origin->GetTransform()->GetPosition(), MaxFlyingIcons);
}

// Ends the flights started by events; Fly itself can still be called.
void CrafterClaimFlights::Dispose() {
    _craftedItemsClaimed.Reset();
    _craftStopped.Reset();
}

}  // namespace Tundralis::UI
