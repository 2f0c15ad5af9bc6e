#pragma once

#include <memory>
#include <string>
#include <vector>

#include "crafting/CrafterId.h"
#include "crafting/WorkshopId.h"
#include "framework/reactive/ReactiveProperty.h"
#include "hud/crafters/CrafterClaimFlights.h"
#include "hud/crafters/CrafterWindowContext.h"
#include "hud/crafters/ICrafterGoWindowItemsViewModel.h"
#include "items/ItemId.h"
#include "platform/core/Event.h"
#include "platform/core/Object.h"

namespace Tundralis {
class ICrafterNPC;
}

namespace Tundralis::UI {

// The full-size content of a crafter's world window: a row per workshop that
// is not locked by the story (before its unlock task, or from its disappear
// task on), and the advert button for the first workshop's input resource.
// Claims and refunds at the crafter's workshops fly from the last claimed
// row's icon (or the advert button's), nothing before either was tapped.
class CrafterGoWindowItemsViewModel final : public ICrafterGoWindowItemsViewModel {
public:
    static constexpr const char* AdPlacement = "rew_GetRes_Craft";
    static constexpr const char* RewardedAdSource = "RewardedAd";
    static constexpr const char* SingleRequirementError = "Only single resource requirement is supported for crafter UI.";

    CrafterGoWindowItemsViewModel(const CrafterWindowContext& context, const ICrafterNPC& crafter);
    ~CrafterGoWindowItemsViewModel() override { Dispose(); }

    const Rows& ItemsViewModels() const override { return _rows; }
    bool IsGetButtonVisible() const override { return _isGetButtonVisible; }
    const std::string& ResourceForAdIcon() const override { return _resourceForAdIcon; }
    const std::string& ResourceForAdAmountText() const override { return _resourceForAdAmountText; }
    Brask::Reactive::IReactiveProperty<bool>* IsGetButtonLoading() override { return &_isGetButtonLoading; }
    void HandleGetResourceButtonClick(Engine::RectTransform* itemsFlightOrigin) override;
    void Dispose() override;

    ItemId AdvertItem() const { return _itemForAd; }

private:
    bool IsLocked(WorkshopId workshop) const;

    CrafterWindowContext _c;
    CrafterId _crafterId;
    std::vector<WorkshopId> _workshops;
    ItemId _itemForAd = ItemId::Undefined;
    bool _isGetButtonVisible = false;
    std::string _resourceForAdIcon;
    std::string _resourceForAdAmountText;
    Brask::Reactive::ReactiveProperty<bool> _isGetButtonLoading;
    Rows _rows;
    CrafterClaimFlights _flights;
    bool _disposed = false;
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
    Engine::Subscription _rewardedAdAvailable;
};

}  // namespace Tundralis::UI
