#pragma once

#include <functional>
#include <memory>
#include <string>

#include "framework/reactive/ReactiveProperty.h"
#include "items/ItemId.h"
#include "platform/core/Event.h"
#include "platform/core/Object.h"
#include "platform/ui/RectTransform.h"
#include "upgrades/windows/IItemsForAdViewModel.h"
#include "upgrades/windows/ObjectWindowCollaborators.h"

namespace Tundralis {

// The advert offer of an object's upgrade window: "+amount" of one item for a
// watched rewarded advert, the badge loading while none is ready (followed
// only while the object waits for items). A watched advert adds the amount
// the shop gives at that moment and flies it from the button to the items
// panel; one not watched gives nothing. The kinds of object differ only in
// how they tell that the object waits for items.
class ItemsForAdOffer : public IItemsForAdViewModel {
public:
    static constexpr const char* AdPlacement = "rew_GetRes_ObjectUpgrade";
    static constexpr const char* RewardSource = "UpgradeObjectRewardAdReward";
    static constexpr int MaxFlyingIcons = 10;

    ~ItemsForAdOffer() override { Dispose(); }
    ItemsForAdOffer(const ItemsForAdOffer&) = delete;
    ItemsForAdOffer& operator=(const ItemsForAdOffer&) = delete;

    const std::string& ItemsForAdSprite() const override { return _itemsForAdSprite; }
    const std::string& ItemsForAdAmount() const override { return _itemsForAdAmount; }
    Brask::Reactive::IReactiveProperty<bool>* IsGetItemsAdLoadingVisible() override { return &_isGetItemsAdLoadingVisible; }
    void HandleGetItemButtonClick(Engine::RectTransform* flyingItemOrigin) override;
    void Dispose() override;

    ItemId Item() const { return _itemId; }

protected:
    ItemsForAdOffer(const ObjectWindowCollaborators& collaborators, ItemId item, int amount,
                    std::function<bool()> objectWaitsForItems);

private:
    ObjectWindowCollaborators _c;
    ItemId _itemId;
    std::function<bool()> _objectWaitsForItems;
    std::string _itemsForAdSprite;
    std::string _itemsForAdAmount;
    Brask::Reactive::ReactiveProperty<bool> _isGetItemsAdLoadingVisible{false};
    Engine::Ref<Engine::RectTransform> _flyingItemOrigin;
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
    Engine::Subscription _rewardedAdAvailable;
};

}  // namespace Tundralis
