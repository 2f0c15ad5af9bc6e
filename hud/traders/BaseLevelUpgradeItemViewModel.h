#pragma once

#include <functional>
#include <memory>
#include <string>

#include "crafting/WorkshopId.h"
#include "framework/reactive/ReactiveProperty.h"
#include "hud/traders/IBaseLevelUpgradeItemViewModel.h"
#include "hud/traders/ITraderWindowItemViewModel.h"
#include "hud/traders/TraderRowCraft.h"
#include "hud/windows/CraftWindowModels.h"
#include "items/ItemId.h"

namespace Tundralis {
class GlobalStatModificatorItemCraftSettings;
class GlobalStatsManager;
class GlobalStatsSettings;
}  // namespace Tundralis

namespace Tundralis::UI {

// What a base-level upgrade row works with beyond the craft window models:
// the global stats (the owned upgrade's level), their labels, and the camera
// focus on the scene object that shows an upgrade (none: focus does nothing).
struct BaseLevelUpgradeItemContext : CraftWindowModels {
    const GlobalStatsManager* stats = nullptr;
    const GlobalStatsSettings* statsSettings = nullptr;
    std::function<void(ItemId product)> focus;
};

// The flags the window decides for a row when it builds it.
struct BaseLevelUpgradeItemFlags {
    bool isLocked = false;
    bool showNewUpgradeNotification = false;
    bool isUpgrade = false;
    bool isMaxLevelReached = false;
};

// One upgrade of the base-level upgrades trader: a timed craft of the
// workshop's upgrade recipe. The product cell shows the level the claim
// brings (the owned level + 1 and the recipe's gain, or the starting level
// and value of a first build); a locked row follows no craft. The claim
// raises or creates the upgrade, then tells the window; a first build turns
// the camera to the object that shows it.
class BaseLevelUpgradeItemViewModel final : public ITraderWindowItemViewModel, public IBaseLevelUpgradeItemViewModel {
public:
    static constexpr const char* Source = "BaseLevelUpgrades";
    static constexpr const char* GetMorePlacement = "rew_GetRes_Craft_Popup";
    static constexpr const char* UpgradeLabel = "Upgrade";
    static constexpr const char* BuildLabel = "Build";
    // Before the claim, with the product icon: where the claimed items fly from.
    using ClaimStarting = std::function<void(Engine::RectTransform* claimedItemIcon)>;
    // After the claim: the window marks the workshop traded and rebuilds its rows (this one included).
    using CraftClaimed = std::function<void(Engine::RectTransform* claimedItemIcon, WorkshopId workshop)>;

    BaseLevelUpgradeItemViewModel(const BaseLevelUpgradeItemContext& context, WorkshopId workshop,
                                  ClaimStarting claimStarting, CraftClaimed craftClaimed, BaseLevelUpgradeItemFlags flags);
    ~BaseLevelUpgradeItemViewModel() override { Dispose(); }

    std::shared_ptr<ICraftItemViewModel> ResultingItemViewModel() const override { return _resultingItemViewModel; }
    const Cells& RequiredItemsViewModels() const override { return _requiredItemsViewModels; }
    bool IsLocked() const override { return _flags.isLocked; }
    Property<TraderWindowItemState>* CurrentState() override { return &_craft.State(); }
    Property<float>* Progress() override { return &_craft.Progress(); }
    Property<std::string>* TimeLeft() override { return &_craft.TimeLeft(); }
    void HandleStartButtonClick() override;
    void HandleSkipButtonClick() override;
    void HandleClaimButtonClick(Engine::RectTransform* claimedItemIcon,
                                IResourcesFlightDestination* resourcesFlightDestination) override;

    Property<std::string>* StartButtonLabel() override { return &_startButtonLabel; }
    Property<bool>* ShowUpgradeArrow() override { return &_showUpgradeArrow; }
    Property<bool>* ShowNewUpgradeNotification() override { return &_showNewUpgradeNotification; }
    Property<bool>* IsMaxLevelReached() override { return &_isMaxLevelReached; }
    void HandleFocusButtonClick() override;

    void Dispose() override;

    WorkshopId Workshop() const { return _workshopId; }
    ItemId Product() const { return _product; }
    bool IsUpgrade() const { return _flags.isUpgrade; }

private:
    BaseLevelUpgradeItemContext _c;
    WorkshopId _workshopId;
    ClaimStarting _claimStarting;
    CraftClaimed _craftClaimed;
    BaseLevelUpgradeItemFlags _flags;
    const GlobalStatModificatorItemCraftSettings* _recipe = nullptr;
    ItemId _product = ItemId::Undefined;
    bool _disposed = false;

    std::shared_ptr<ICraftItemViewModel> _resultingItemViewModel;
    Cells _requiredItemsViewModels;
    Brask::Reactive::ReactiveProperty<std::string> _startButtonLabel;
    Brask::Reactive::ReactiveProperty<bool> _showUpgradeArrow;
    Brask::Reactive::ReactiveProperty<bool> _showNewUpgradeNotification;
    Brask::Reactive::ReactiveProperty<bool> _isMaxLevelReached;
    TraderRowCraft _craft;
};

}  // namespace Tundralis::UI
