/*
 * Builds the full-size content of a crafter's window: the rows of its workshops and an offer of
 * extra input for watching a rewarded advert. The constructor settles workshops, offer and rows
 * once; afterwards only the button's loading flag follows events. Row taps and the advert button
 * both set the origin in _flights. Callbacks given to rows and adverts hold a weak token that
 * Dispose expires, and they test it before touching a member.
 */
#include "hud/crafters/CrafterGoWindowItemsViewModel.h"

#include <algorithm>
#include <utility>

#include "crafting/CraftModel.h"
#include "crafting/CraftSettings.h"
#include "crafting/ICrafterNPC.h"
#include "crafting/ItemCraftSettings.h"
#include "framework/BraskLogger.h"
#include "hud/IItemsForAd.h"
#include "hud/crafters/CrafterWindowItemViewModel.h"
#include "items/catalogue/ItemSettings.h"
#include "items/catalogue/ItemsSettings.h"
#include "items/inventory/InventoryModel.h"
#include "sdk/ads/IRewardedVideos.h"

namespace Tundralis::UI {

CrafterGoWindowItemsViewModel::CrafterGoWindowItemsViewModel(const CrafterWindowContext& context,
                                                             const ICrafterNPC& crafter)
    : _c(context), _crafterId(crafter.CrafterId()), _flights(context.crafts, context.flights, crafter) {
    for (const IWorkshopInfo* info : crafter.WorkshopsInfo())
        if (info != nullptr) _workshops.push_back(info->WorkshopId());
    // Without crafts or inventory the content stays empty: no rows, no advert offer and no
    // subscription.
    if (_c.crafts == nullptr || _c.inventory == nullptr) return;
    // The advert offers the first workshop's input.
    const ItemCraftSettings* first = !_workshops.empty() && _c.recipes != nullptr ? _c.recipes->Get(_workshops.front()) : nullptr;
    const auto* all = first != nullptr ? &first->Requirements().AllItems() : nullptr;
    if (all != nullptr && !all->empty()) {
        // More than one requirement is only logged; the first one is still offered.
        if (all->size() > 1) Brask::BraskLogger::LogError(SingleRequirementError);
        _itemForAd = all->front().Id;
    }
    _isGetButtonVisible = _itemForAd != ItemId::Undefined;
    if (_isGetButtonVisible) {
        if (const ItemSettings* item = _c.items != nullptr ? _c.items->Get(_itemForAd, true) : nullptr)
            _resourceForAdIcon = item->Icon();
        // An amount of 5 reads "+5"; without the advert table the text is "+0".
        _resourceForAdAmountText = "+" + std::to_string(_c.itemsForAd != nullptr ? _c.itemsForAd->GetAmount(_itemForAd) : 0);
        // Loading means that no advert is ready, which includes having no advert service.
        _isGetButtonLoading.SetValue(_c.adverts == nullptr || !_c.adverts->IsRewardedVideoAvailable(AdPlacement));
    }
    // A raise runs the listeners it started with: a view model disposed by an earlier listener is still called.
    std::weak_ptr<bool> alive = _alive;
    for (WorkshopId workshop : _workshops) {
        // Locks are read once, here: a workshop unlocked later gets its row only from a new view
        // model.
        if (IsLocked(workshop)) continue;
        _rows.push_back(std::make_shared<CrafterWindowItemViewModel>(_c, workshop, [this, alive](Engine::RectTransform* icon) {
            if (!alive.expired()) _flights.SetOrigin(icon);
        }));
    }
    if (_c.adverts != nullptr)
        _rewardedAdAvailable = Engine::Subscription(_c.adverts->RewardedAdHasBecameAvailable(),
                                                    [this, alive](const std::string& placement, bool available) {
                                                        // The event carries a placement name, so news about
                                                        // other placements must not change this button.
                                                        if (!alive.expired() && placement == AdPlacement)
                                                            _isGetButtonLoading.SetValue(!available);
                                                    });
}

bool CrafterGoWindowItemsViewModel::IsLocked(WorkshopId workshop) const {
    const CrafterWindowContext::WorkshopLock lock = _c.LockOf(workshop);
    return lock.locked || lock.gone;
}

void CrafterGoWindowItemsViewModel::HandleGetResourceButtonClick(Engine::RectTransform* itemsFlightOrigin) {
    if (_disposed) return;
    // Set before the advert check, so a tap moves the origin of later flights even when no video
    // can be shown.
    _flights.SetOrigin(itemsFlightOrigin);
    if (_itemForAd == ItemId::Undefined || _c.adverts == nullptr || !_c.adverts->IsRewardedVideoAvailable(AdPlacement))
        return;
    std::weak_ptr<bool> alive = _alive;
    _c.adverts->ShowRewardedVideo(AdPlacement, [this, alive](bool watched) {
        // The result can come after Dispose, so the token is tested first; an unwatched video adds
        // nothing.
        if (alive.expired() || !watched || _c.inventory == nullptr) return;
        // The amount is read again: the remote table may have changed while the advert played.
        const int amount = _c.itemsForAd != nullptr ? _c.itemsForAd->GetAmount(_itemForAd) : 0;
        _c.inventory->Add(_itemForAd, amount, RewardedAdSource);
        _flights.Fly(_itemForAd, amount);
    });
}

void CrafterGoWindowItemsViewModel::Dispose() {
    if (_disposed) return;
    _disposed = true;
    // Expires the weak copies before the parts are torn down, so a callback arriving from here on
    // returns at once.
    _alive.reset();
    _flights.Dispose();
    _rewardedAdAvailable.Reset();
    for (const auto& row : _rows) row->Dispose();
}

}  // namespace Tundralis::UI
