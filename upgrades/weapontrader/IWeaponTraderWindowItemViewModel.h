#pragma once

#include <memory>
#include <string>
#include <vector>

#include "crafting/WorkshopId.h"
#include "hud/traders/ITraderWindowItemViewModel.h"

namespace Tundralis {
class EquipmentItemCraftSettings;
}

namespace Tundralis::UI {

class ICraftBonusItemViewModel;

// One offer of the weapon trader: a weapon to buy (for resources on a timer,
// or a special offer for real money) or one level-up of an owned gun or
// sniper-rifle part, with its arrow, badge and maximum-level flags.
class IWeaponTraderWindowItemViewModel : public ITraderWindowItemViewModel {
public:
    using BonusCells = std::vector<std::shared_ptr<ICraftBonusItemViewModel>>;

    virtual const std::string& TradeButtonText() const = 0;
    virtual bool IsSpecialOffer() const = 0;
    virtual Property<bool>* ShowUpgradeArrow() = 0;
    virtual Property<bool>* ShowNewUpgradeNotification() = 0;
    virtual Property<bool>* IsMaxLevelReached() = 0;
    virtual Tundralis::WorkshopId WorkshopId() const = 0;
    virtual const EquipmentItemCraftSettings* CraftSettings() const = 0;
    virtual const BonusCells& BonusItemsViewModels() const = 0;
    // The claimed item's icon, the window's flight target and the bonus cells' icons (any may be null).
    virtual void HandleSpecialPurchase(Engine::RectTransform* claimedItemIcon, IResourcesFlightDestination* resourcesFlightDestination,
                                       const std::vector<Engine::RectTransform*>& bonusItemsViews) = 0;
    virtual void SetState(TraderWindowItemState state) = 0;
    virtual void UpdateProgress(float progress, const std::string& timeLeft) = 0;
};

}  // namespace Tundralis::UI
