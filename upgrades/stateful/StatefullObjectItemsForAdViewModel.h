#pragma once

#include <memory>
#include <string>

#include "framework/reactive/ReactiveProperty.h"
#include "items/ItemId.h"
#include "platform/core/Event.h"
#include "platform/core/Object.h"
#include "platform/ui/RectTransform.h"
#include "upgrades/stateful/StatefulObjectWindowContext.h"
#include "upgrades/windows/IItemsForAdViewModel.h"

namespace Tundralis {

class StateChangeableObject;

// The advert offer of a timed state-changeable object's window: "+amount" of
// one missing item for a watched rewarded advert; the loading badge shows
// while none is ready and the object still waits for its items. A watched
// advert adds the amount the shop gives at that moment and flies it from the
// button to the items panel.
class StatefullObjectItemsForAdViewModel final : public IItemsForAdViewModel {
public:
    static constexpr const char* AdPlacement = "rew_GetRes_ObjectUpgrade";
    static constexpr const char* RewardSource = "UpgradeObjectRewardAdReward";
    static constexpr int MaxFlyingIcons = 10;

    StatefullObjectItemsForAdViewModel(const StatefulObjectWindowContext& context, ItemId item, int amount,
                                       const std::string& objectGuid);
    ~StatefullObjectItemsForAdViewModel() override { Dispose(); }
    StatefullObjectItemsForAdViewModel(const StatefullObjectItemsForAdViewModel&) = delete;
    StatefullObjectItemsForAdViewModel& operator=(const StatefullObjectItemsForAdViewModel&) = delete;

    const std::string& ItemsForAdSprite() const override { return _itemsForAdSprite; }
    const std::string& ItemsForAdAmount() const override { return _itemsForAdAmount; }
    Brask::Reactive::IReactiveProperty<bool>* IsGetItemsAdLoadingVisible() override { return &_isGetItemsAdLoadingVisible; }
    void HandleGetItemButtonClick(Engine::RectTransform* flyingItemOrigin) override;
    void Dispose() override;

    ItemId Item() const { return _itemId; }

private:
    bool ObjectWaitsForItems() const;

    StatefulObjectWindowContext _c;
    ItemId _itemId;
    Engine::Ref<StateChangeableObject> _object;
    std::string _itemsForAdSprite;
    std::string _itemsForAdAmount;
    Brask::Reactive::ReactiveProperty<bool> _isGetItemsAdLoadingVisible{false};
    Engine::Ref<Engine::RectTransform> _flyingItemOrigin;
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
    Engine::Subscription _rewardedAdAvailable;
};

}  // namespace Tundralis
