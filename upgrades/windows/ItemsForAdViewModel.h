#pragma once

#include <memory>
#include <string>

#include "framework/reactive/ReactiveProperty.h"
#include "items/ItemId.h"
#include "platform/core/Event.h"
#include "platform/core/Object.h"
#include "platform/ui/RectTransform.h"
#include "upgrades/windows/IItemsForAdViewModel.h"
#include "upgrades/UpgradableObjectId.h"
#include "upgrades/windows/UpgradeObjectWindowContext.h"

namespace Tundralis {

// The advert offer of an upgrade window: "+amount" of one item for a watched
// rewarded advert, the badge loading while none is ready (followed only while
// the object waits for items). A watched advert adds the amount the shop gives
// at that moment and flies it from the button to the items panel.
class ItemsForAdViewModel final : public IItemsForAdViewModel {
public:
    static constexpr const char* AdPlacement = "rew_GetRes_ObjectUpgrade";
    static constexpr const char* RewardSource = "UpgradeObjectRewardAdReward";
    static constexpr int MaxFlyingIcons = 10;

    ItemsForAdViewModel(const UpgradeObjectWindowContext& context, ItemId item, int amount, UpgradableObjectId objectId);
    ~ItemsForAdViewModel() override { Dispose(); }

    const std::string& ItemsForAdSprite() const override { return _itemsForAdSprite; }
    const std::string& ItemsForAdAmount() const override { return _itemsForAdAmount; }
    Brask::Reactive::IReactiveProperty<bool>* IsGetItemsAdLoadingVisible() override { return &_isGetItemsAdLoadingVisible; }
    void HandleGetItemButtonClick(Engine::RectTransform* flyingItemOrigin) override;
    void Dispose() override;

    ItemId Item() const { return _itemId; }

private:
    bool ObjectWaitsForItems() const;

    UpgradeObjectWindowContext _c;
    ItemId _itemId;
    UpgradableObjectId _objectId;
    std::string _itemsForAdSprite;
    std::string _itemsForAdAmount;
    Brask::Reactive::ReactiveProperty<bool> _isGetItemsAdLoadingVisible{false};
    Engine::Ref<Engine::RectTransform> _flyingItemOrigin;
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
    Engine::Subscription _rewardedAdAvailable;
};

}  // namespace Tundralis
