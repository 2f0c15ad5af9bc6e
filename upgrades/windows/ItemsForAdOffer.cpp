/*
 * Offers an amount of one item for a rewarded advert and carries a click through to the reward.
 * The constructor fixes the icon and label and follows advert availability for the badge; a click
 * shows the video, and its result callback adds the items and starts their flight. Both callbacks
 * hold a weak copy of _alive, so they do nothing once Dispose has dropped it.
 */
#include "upgrades/windows/ItemsForAdOffer.h"

#include <utility>

#include "hud/IItemsForAd.h"
#include "hud/flying/FlyingResourcesFacadeModel.h"
#include "items/catalogue/ItemSettings.h"
#include "items/catalogue/ItemsSettings.h"
#include "items/inventory/InventoryModel.h"
#include "platform/core/Transform.h"
#include "sdk/ads/IRewardedVideos.h"

namespace Tundralis {

ItemsForAdOffer::ItemsForAdOffer(const ObjectWindowCollaborators& collaborators, ItemId item, int amount,
                                 std::function<bool()> objectWaitsForItems)
    : _c(collaborators), _itemId(item), _objectWaitsForItems(std::move(objectWaitsForItems)),
      _itemsForAdAmount("+" + std::to_string(amount)) {
    if (const ItemSettings* settings = _c.items != nullptr ? _c.items->Get(item, true) : nullptr)
        _itemsForAdSprite = settings->Icon();
    // A missing advert service counts as "not ready", so the badge shows loading for as long as
    // the object waits for items at this moment.
    _isGetItemsAdLoadingVisible.SetValue(_objectWaitsForItems() &&
                                         (_c.adverts == nullptr || !_c.adverts->IsRewardedVideoAvailable(AdPlacement)));
    if (_c.adverts == nullptr) return;
    std::weak_ptr<bool> alive = _alive;
    _rewardedAdAvailable = Engine::Subscription(_c.adverts->RewardedAdHasBecameAvailable(),
                                                [this, alive](const std::string& placement, bool available) {
                                                    if (alive.expired() || placement != AdPlacement) return;
                                                    // Once the timer runs the badge no longer matters.
                                                    if (_objectWaitsForItems()) _isGetItemsAdLoadingVisible.SetValue(!available);
                                                });
}

void ItemsForAdOffer::HandleGetItemButtonClick(Engine::RectTransform* flyingItemOrigin) {
    // Kept as a reference and looked up again when the advert ends; if it is null by then, the
    // items are still added but nothing flies.
    _flyingItemOrigin = Engine::Ref<Engine::RectTransform>(flyingItemOrigin);
    if (_c.adverts == nullptr || !_c.adverts->IsRewardedVideoAvailable(AdPlacement)) return;
    std::weak_ptr<bool> alive = _alive;
    _c.adverts->ShowRewardedVideo(AdPlacement, [this, alive](bool watched) {
        if (alive.expired() || !watched || _c.inventory == nullptr || _c.itemsForAd == nullptr) return;
        // Read again: the remote table may have changed while the advert played.
        const int amount = _c.itemsForAd->GetAmount(_itemId);
        // An amount of 0 or less ends here, before the inventory or the flight is touched.
        if (amount <= 0) return;
        // The addition rebuilds the window's sections while the player is there, which can free this offer:
        // what the flight needs is taken first.
        UI::FlyingResourcesFacadeModel* flights = _c.flights;
        const ItemId item = _itemId;
        const Engine::RectTransform* from = _flyingItemOrigin.Get();
        const glm::vec3 origin = from != nullptr ? from->GetTransform()->GetPosition() : glm::vec3(0.0f);
        _c.inventory->Add(item, amount, RewardSource);
        // Past Add only locals are used; from is merely tested against null, its position having
        // been read into origin beforehand.
        if (from != nullptr && flights != nullptr) flights->StartFlightToItemsPanel(item, amount, origin, MaxFlyingIcons);
    });
}

void ItemsForAdOffer::Dispose() {
    // Expires the weak copies first. The video callback has no subscription to reset, so this flag
    // is what stops a late result from reaching the offer.
    _alive.reset();
    _rewardedAdAvailable.Reset();
}

}  // namespace Tundralis
