#pragma once

#include <memory>

#include "hud/traders/ITraderWindowViewModel.h"

namespace Tundralis {
class IStatViewModel;
class SniperRifleSettings;
}  // namespace Tundralis

namespace Tundralis::UI {

// The weapon trader's screen: a buy tab and an upgrade tab, the combat stat
// of the shop in the header, the sniper-rifle selector of the upgrade tab and
// the arrow and badges of suggested and unseen upgrades.
class IWeaponTraderWindowViewModel : public ITraderWindowViewModel {
public:
    template <typename T>
    using Property = Brask::Reactive::IReactiveProperty<T>;

    virtual std::shared_ptr<IStatViewModel> CombatStatViewModel() const = 0;
    virtual Property<bool>* IsBuyTab() = 0;
    virtual Property<bool>* ShowUpgradeArrow() = 0;
    virtual Property<bool>* ShowNewUpgradeNotification() = 0;
    virtual Property<bool>* ShowNewSniperNotification() = 0;
    virtual void SwitchTab(bool isBuyTab) = 0;
    virtual void SelectPreviousSniper() = 0;
    virtual void SelectNextSniper() = 0;
    // Null without a selected rifle or when its settings are of another kind.
    virtual const SniperRifleSettings* GetSelectedSniperRifleSettings() const = 0;
};

}  // namespace Tundralis::UI
