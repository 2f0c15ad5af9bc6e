#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "crafting/CrafterId.h"
#include "crafting/WorkshopId.h"
#include "framework/reactive/ReactiveProperty.h"
#include "hud/traders/TraderWindowItemState.h"
#include "items/ItemId.h"
#include "items/views/AliveToken.h"
#include "platform/core/Event.h"
#include "upgrades/weapontrader/IWeaponTraderWindowViewModel.h"
#include "upgrades/weapontrader/WeaponTraderContext.h"

namespace Tundralis {
class Equipment;
class EquipmentItemCraftSettings;
class ICrafterNPC;
}  // namespace Tundralis

namespace Tundralis::UI {

class IWeaponTraderWindowItemViewModel;

// The gun shop's or the sniper-rifle shop's window model. The buy tab lists
// the first untraded offer of each weapon not owned yet, the upgrade tab the
// first untraded level-up of each owned one (at the sniper shop also the
// rifle parts while a rifle is selected), by level and then the latest
// acquired first. Any inventory change, tab switch or claim rebuilds the
// list; the craft events and the frame move the rows in between.
class WeaponTraderWindowViewModel final : public IWeaponTraderWindowViewModel {
public:
    static constexpr const char* BuyTitle = "GUNSHOP";
    static constexpr const char* UpgradeTitle = "WORKSHOP";
    static constexpr const char* BuyButton = "BUY";
    static constexpr const char* UpgradeButton = "UPGRADE";

    WeaponTraderWindowViewModel(const WeaponTraderContext& context, const ICrafterNPC& crafter);
    ~WeaponTraderWindowViewModel() override { Dispose(); }

    const std::string& TitleText() const override { return _titleText; }
    const std::string& Picture() const override { return _picture; }
    Brask::Reactive::IReactiveProperty<Items>* ItemsViewModels() override { return &_itemsViewModels; }
    void HandleBackButtonClick() override;
    void Dispose() override;

    std::shared_ptr<IStatViewModel> CombatStatViewModel() const override { return _combatStatViewModel; }
    Property<bool>* IsBuyTab() override { return &_isBuyTab; }
    Property<bool>* ShowUpgradeArrow() override { return &_showUpgradeArrow; }
    Property<bool>* ShowNewUpgradeNotification() override { return &_showNewUpgradeNotification; }
    Property<bool>* ShowNewSniperNotification() override { return &_showNewSniperNotification; }
    void SwitchTab(bool isBuyTab) override;
    void SelectPreviousSniper() override;
    void SelectNextSniper() override;
    const SniperRifleSettings* GetSelectedSniperRifleSettings() const override;

    int SelectedSniperIndex() const { return _selectedIndex; }
    // The claim bookkeeping every row calls after a claim or a special purchase.
    void OnClaimButtonClick(Tundralis::WorkshopId workshop);

private:
    struct Offers {
        std::vector<Tundralis::WorkshopId> buy;
        std::vector<Tundralis::WorkshopId> upgrade;
    };
    void RefreshTopContent();
    void UpdateItems();
    void DisposeItems();
    Offers GetFilteredWorkshopIds(bool isSniperSelected) const;
    bool CheckIsWorkshopLocked(Tundralis::WorkshopId workshop) const;
    std::vector<Tundralis::WorkshopId> SortUpgrades(const std::vector<Tundralis::WorkshopId>& upgrades) const;
    Tundralis::WorkshopId SuggestedWorkshop() const;
    const EquipmentItemCraftSettings* Recipe(Tundralis::WorkshopId workshop) const;
    void SelectSniper(int index);
    Equipment* SelectedRifle() const;
    void OnFrameTick();
    void SetRowState(Tundralis::WorkshopId workshop, TraderWindowItemState state);

    WeaponTraderContext _c;
    Tundralis::CrafterId _crafterId;
    std::vector<Tundralis::WorkshopId> _workshops;
    std::string _picture;
    std::string _titleText;
    Brask::Reactive::ReactiveProperty<Items> _itemsViewModels;
    std::vector<std::shared_ptr<IWeaponTraderWindowItemViewModel>> _rows;
    std::vector<std::int64_t> _rowSeconds;
    Brask::Reactive::ReactiveProperty<bool> _isBuyTab;
    Brask::Reactive::ReactiveProperty<bool> _showUpgradeArrow;
    Brask::Reactive::ReactiveProperty<bool> _showNewUpgradeNotification;
    Brask::Reactive::ReactiveProperty<bool> _showNewSniperNotification;
    std::shared_ptr<IStatViewModel> _combatStatViewModel;
    // By GUID: a rifle removed while the window is open is no longer found.
    std::vector<std::string> _sniperRifles;
    std::string _selectedSniperRifle;
    int _selectedIndex = -1;
    bool _disposed = false;
    AliveToken _alive;
    Engine::Subscription _frameTick;
    Engine::Subscription _craftStarted;
    Engine::Subscription _craftFinished;
    Engine::Subscription _craftedItemsClaimed;
    Engine::Subscription _itemChanged;
};

}  // namespace Tundralis::UI
