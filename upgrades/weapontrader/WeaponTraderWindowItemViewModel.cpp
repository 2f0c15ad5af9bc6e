/*
 * Turns one workshop's recipe into the cells, texts and click actions of a trader row. The
 * constructor settles everything that stays fixed, and the window later pushes in the state and
 * the progress. Clicks are checked against the inventory and craft models as they are at that
 * moment. Starting or claiming changes the inventory, which makes the window rebuild its list and
 * dispose this row in the middle of the call, so the order of steps in those methods matters. A
 * store purchase ends in a callback that captures no pointer to the row, because the answer may
 * come after the row is gone.
 */
#include "upgrades/weapontrader/WeaponTraderWindowItemViewModel.h"

#include <utility>
#include <vector>

#include "composition/session/ICloudUploadRequester.h"
#include "crafting/CraftModel.h"
#include "crafting/ICraftingItem.h"
#include "crafting/ISkipTimeWindows.h"
#include "crafting/ItemCraftSettings.h"
#include "crafting/idleloot/IItemsPanelFlights.h"
#include "crafting/idleloot/IStoreBuyer.h"
#include "crafting/views/IResourcesFlightDestination.h"
#include "framework/BraskLogger.h"
#include "framework/TextFormat.h"
#include "hud/traders/BigCrafterRequiredItemViewModel.h"
#include "hud/windows/EquipmentCraftItemViewModel.h"
#include "items/catalogue/GunSettings.h"
#include "items/catalogue/ItemsSettings.h"
#include "items/catalogue/SniperRifleSettings.h"
#include "items/inventory/Equipment.h"
#include "items/inventory/EquipmentManager.h"
#include "items/inventory/GunComponent.h"
#include "items/inventory/InventoryModel.h"
#include "platform/core/Component.h"
#include "platform/core/Transform.h"
#include "platform/ui/RectTransform.h"
#include "upgrades/WeaponTraderModel.h"
#include "upgrades/windows/CraftBonusItemViewModel.h"

namespace Tundralis::UI {

namespace {

// Does not test the icon; each caller checks it for null first.
glm::vec3 WeaponTraderRowIconPosition(const Engine::RectTransform* icon) { return icon->GetTransform()->GetPosition(); }

// A destination that is a scene component is held by reference: the window may be gone when a purchase answers.
struct WeaponTraderRowDestination {
    // The cast leaves the reference empty for a null destination and for one that is not a scene
    // component.
    explicit WeaponTraderRowDestination(IResourcesFlightDestination* destination)
        : target(destination), object(dynamic_cast<Engine::Component*>(destination)) {}
    IResourcesFlightDestination* Get() const {
        if (target == nullptr) return nullptr;
        if (dynamic_cast<Engine::Component*>(target) != nullptr && object.Get() == nullptr) return nullptr;
        return target;
    }
    IResourcesFlightDestination* target;
    Engine::Ref<Engine::Component> object;
};

}  // namespace

WeaponTraderWindowItemViewModel::WeaponTraderWindowItemViewModel(const WeaponTraderContext& context, CraftClaimed craftClaimed,
                                                                 Tundralis::WorkshopId workshop,
                                                                 const EquipmentItemCraftSettings* craftSettings, bool isLocked,
                                                                 bool isMaxLevelReached, bool showUpgradeArrow,
                                                                 bool showNewUpgradeNotification, const std::string& defaultButtonName)
    : _c(context), _craftClaimed(std::move(craftClaimed)), _workshopId(workshop), _craftSettings(craftSettings), _isLocked(isLocked) {
    // The three flags are set before the check for missing settings, so they hold even for a row
    // without a recipe.
    _isMaxLevelReached.SetValue(isMaxLevelReached);
    _showUpgradeArrow.SetValue(showUpgradeArrow);
    _showNewUpgradeNotification.SetValue(showNewUpgradeNotification);
    // Without a recipe the row has no button text, no product and no cells, and its start, claim
    // and purchase handlers return early.
    if (_craftSettings == nullptr) return;
    _isSpecialOffer = _craftSettings->CraftType() == EquipmentCraftType::SpecialOffer;
    const auto* special = dynamic_cast<const SpecialEquipmentCraftSettings*>(_craftSettings);
    _tradeButtonText = defaultButtonName;
    // A special offer shows its store price on the button. The text is empty when there is no
    // store or the recipe is not of the special settings type.
    if (_isSpecialOffer) _tradeButtonText = special != nullptr && _c.store != nullptr ? _c.store->GetPrice(special->StoreProductName()) : "";
    BuildResultingItem();
    // A special offer is paid for in the store, so it gets bonus cells and leaves before any
    // requirement cell is made.
    if (_isSpecialOffer) {
        if (special != nullptr)
            for (const ItemTypeAmountPair& bonus : special->BonusItems())
                _bonusItemsViewModels.push_back(
                    std::make_shared<CraftBonusItemViewModel>(_c.items, _c.backgrounds, bonus.Id(), bonus.Amount()));
        return;
    }
    // The requirement cells take the inventory by reference, so without one none can be built.
    if (_c.inventory == nullptr) return;
    for (const ItemCraftRequirement& requirement : _craftSettings->Requirements().AllItems())
        _requiredItemsViewModels.push_back(std::make_shared<BigCrafterRequiredItemViewModel>(
            requirement, CraftItemLook::Of(_c.items, _c.backgrounds, requirement.Id), *_c.inventory, _c.itemSource));
}

// Picks the product cell by craft type. The paths that find no usable item leave the cell null
// instead of building a partial one.
void WeaponTraderWindowItemViewModel::BuildResultingItem() {
    const ItemId item = _craftSettings->ItemId();
    // Null when there is no inventory or its manager is of another type; the upgrade cases then
    // treat the item as not owned.
    const auto* equipment = _c.inventory != nullptr ? dynamic_cast<const EquipmentManager*>(_c.inventory->EquipmentManager()) : nullptr;
    switch (_craftSettings->CraftType()) {
        case EquipmentCraftType::WeaponUpgrade: {
            // Several copies of the weapon may be owned; the first one returned supplies the
            // level.
            const std::vector<Equipment*> owned = equipment != nullptr ? equipment->GetAllEquipmentWithId(item) : std::vector<Equipment*>{};
            if (owned.empty() || owned.front() == nullptr) {
                Brask::BraskLogger::LogError(Brask::TextFormat::Format("Gun {0} is not in our inventory.", ItemIdText(item)));
                return;
            }
            const auto* upgrade = dynamic_cast<const WeaponUpgradeCraftSettings*>(_craftSettings);
            // The cell shows the present level together with the gain. A weapon at level 7 whose
            // recipe is not of the weapon upgrade type shows level 7 and the fallback gain of 10.
            _resultingItemViewModel = std::make_shared<EquipmentCraftItemViewModel>(
                _c.views, item, owned.front()->Level(), upgrade != nullptr ? upgrade->WeaponPowerGain() : 10, CombatStat::WeaponPower);
            return;
        }
        case EquipmentCraftType::SniperUpgrade: {
            // Same path as for weapons, but the piece is looked up among the gun components, and
            // the fallback gain is 1.
            const std::vector<GunComponent*> owned =
                equipment != nullptr ? equipment->GetAllGunComponentsWithId(item) : std::vector<GunComponent*>{};
            if (owned.empty() || owned.front() == nullptr) {
                Brask::BraskLogger::LogError(
                    Brask::TextFormat::Format("Sniper component {0} is not in our inventory.", ItemIdText(item)));
                return;
            }
            const auto* upgrade = dynamic_cast<const SniperUpgradeCraftSettings*>(_craftSettings);
            _resultingItemViewModel = std::make_shared<EquipmentCraftItemViewModel>(
                _c.views, item, owned.front()->Level(), upgrade != nullptr ? upgrade->SniperLevelGain() : 1, CombatStat::SniperLevel);
            return;
        }
        // New weapons and special offers take this path, where nothing is owned yet and the
        // catalogue gives the starting values. An item that is neither a gun nor a sniper rifle
        // gets no product, and nothing is logged.
        default: {
            const ItemSettings* settings = _c.items != nullptr ? _c.items->Get(item, true) : nullptr;
            if (const auto* gun = dynamic_cast<const GunSettings*>(settings))
                _resultingItemViewModel = std::make_shared<EquipmentCraftItemViewModel>(
                    _c.views, item, gun->StartingLevel(), gun->StartingWeaponPower(), CombatStat::WeaponPower);
            else if (const auto* rifle = dynamic_cast<const SniperRifleSettings*>(settings))
                _resultingItemViewModel = std::make_shared<EquipmentCraftItemViewModel>(
                    _c.views, item, rifle->StartingLevel(), rifle->StartingSniperLevel(), CombatStat::SniperLevel);
            return;
        }
    }
}

// The window calls this on frame ticks while the craft runs, often with the text the row already
// holds.
void WeaponTraderWindowItemViewModel::UpdateProgress(float progress, const std::string& timeLeft) {
    _progress.SetValue(progress);
    _timeLeft.SetValue(timeLeft);
}

void WeaponTraderWindowItemViewModel::HandleStartButtonClick() {
    if (_disposed || _craftSettings == nullptr || _c.inventory == nullptr || _c.crafts == nullptr) return;
    std::vector<ItemTypeAmountPair> lacking;
    // Collects every short requirement before deciding, so the popup gets the whole list at once.
    // The entry carries the full required amount and not the shortfall: with 4 owned of 10 needed,
    // it says 10.
    for (const ItemCraftRequirement& requirement : _craftSettings->Requirements().AllItems())
        if (!_c.inventory->HasEnough(requirement.Id, requirement.Amount)) lacking.emplace_back(requirement.Id, requirement.Amount);
    // Shortage is tested before the lock and the maximum level, so a locked row that lacks items
    // still opens the popup.
    if (!lacking.empty()) {
        if (_c.showGetMoreItems) _c.showGetMoreItems(lacking, GetMorePlacement);
        return;
    }
    // Any record blocks a new start, whether the craft is still running or is finished and waiting
    // to be claimed.
    if (_isLocked || _isMaxLevelReached.Value() || _c.crafts->GetCraftingItem(_workshopId) != nullptr) return;
    // Taking the items rebuilds the window's list, which disposes this row: nothing of it is read after.
    _c.crafts->StartCraft(_workshopId, Source, Source, false);
}

void WeaponTraderWindowItemViewModel::HandleSkipButtonClick() {
    if (!_disposed && _c.skipWindows != nullptr) _c.skipWindows->ShowCraftSkip(_workshopId);
}

void WeaponTraderWindowItemViewModel::HandleClaimButtonClick(Engine::RectTransform* claimedItemIcon,
                                                             IResourcesFlightDestination* resourcesFlightDestination) {
    if (_disposed || _craftSettings == nullptr || _c.crafts == nullptr) return;
    CraftModel* crafts = _c.crafts;
    // The craft model is asked again here instead of relying on the row's displayed state.
    const ICraftingItem* record = crafts->GetCraftingItem(_workshopId);
    // Without a finished craft the claim is refused: nothing flies and the offer is not traded.
    if (record == nullptr || !record->IsCrafted()) {
        crafts->ClaimWeaponCraftResult(_workshopId, *_craftSettings);
        return;
    }
    // An upgrade improves a piece the player already has, so only a new item flies. The flight is
    // started before the claim, because the claim may rebuild the list that this row and its icon
    // belong to.
    const EquipmentCraftType kind = _craftSettings->CraftType();
    if ((kind == EquipmentCraftType::Default || kind == EquipmentCraftType::SpecialOffer) && claimedItemIcon != nullptr &&
        resourcesFlightDestination != nullptr && _c.flyToDestination)
        _c.flyToDestination(_craftSettings->ItemId(), 1, WeaponTraderRowIconPosition(claimedItemIcon), *resourcesFlightDestination);
    // The claim changes the inventory, which rebuilds the window's list and disposes this row: it runs on copies.
    const Tundralis::WorkshopId workshop = _workshopId;
    // This is a reference and not a copy. It outlasts the row because the row only points at its
    // settings and does not own them.
    const EquipmentItemCraftSettings& recipe = *_craftSettings;
    CraftClaimed claimed = _craftClaimed;
    crafts->ClaimWeaponCraftResult(workshop, recipe);
    // A record that is still there means the claim did not go through, so the offer must not be
    // reported as traded.
    if (crafts->GetCraftingItem(workshop) != nullptr) return;
    if (claimed) claimed(workshop);
}

void WeaponTraderWindowItemViewModel::HandleSpecialPurchase(Engine::RectTransform* claimedItemIcon,
                                                            IResourcesFlightDestination* resourcesFlightDestination,
                                                            const std::vector<Engine::RectTransform*>& bonusItemsViews) {
    // The cast also gives null for missing settings, so the next test covers both a row without a
    // recipe and an ordinary one.
    const auto* special = dynamic_cast<const SpecialEquipmentCraftSettings*>(_craftSettings);
    if (_disposed || special == nullptr || _c.store == nullptr) return;
    // Marks the workshop as having a purchase under way, so a second click cannot buy the offer
    // twice while the store has yet to answer. Each successful begin has to be matched by the end
    // call in the callback.
    WeaponTraderModel* trader = _c.weaponTrader;
    if (trader != nullptr && !trader->TryBeginPurchase(_workshopId)) {
        Brask::BraskLogger::Log("[WeaponTrader] A purchase of this offer is already waiting for the store");
        return;
    }
    // Lets the callback find out whether the trader model still exists before it touches the plain
    // pointer.
    const std::weak_ptr<const char> traderLife = trader != nullptr ? trader->Life() : std::weak_ptr<const char>();
    // The store may answer after the row, or the window, is gone: the answer holds only the models and references.
    std::vector<Engine::Ref<Engine::RectTransform>> bonusIcons;
    // Engine references replace the plain pointers, so an icon destroyed before the answer can be
    // noticed and skipped.
    for (Engine::RectTransform* icon : bonusItemsViews) bonusIcons.emplace_back(icon);
    auto onBought = [special, workshop = _workshopId, inventory = _c.inventory, flights = _c.flights, cloud = _c.cloud,
                     fly = _c.flyToDestination, claimed = _craftClaimed, icon = Engine::Ref<Engine::RectTransform>(claimedItemIcon),
                     destination = WeaponTraderRowDestination(resourcesFlightDestination),
                     bonusIcons = std::move(bonusIcons), trader, traderLife](bool success) {
        // Runs before the success test, so a failed or cancelled purchase also frees the offer for
        // another try.
        if (trader != nullptr && !traderLife.expired()) trader->EndPurchase(workshop);
        if (!success) return;
        // Flights are decoration: if the icon or the target is gone they are skipped, and the
        // purchase is still delivered.
        const Engine::RectTransform* origin = icon.Get();
        IResourcesFlightDestination* target = destination.Get();
        if (origin != nullptr && target != nullptr && fly) fly(special->ItemId(), 1, WeaponTraderRowIconPosition(origin), *target);
        const std::vector<ItemTypeAmountPair>& bonuses = special->BonusItems();
        for (size_t i = 0; i < bonuses.size(); ++i) {
            // The bonus is added before the checks on icons, so a closed window costs the player
            // the animation and not the item.
            if (inventory != nullptr) inventory->Add(bonuses[i].Id(), bonuses[i].Amount(), Source);
            // With three bonuses and two cells, indexes 0 and 1 start from their own cells and
            // index 2 starts from cell 0. The empty test comes first because cell 0 is read as the
            // fallback.
            if (bonusIcons.empty() || flights == nullptr) continue;
            // More bonus items than cells: the rest take off from the first cell.
            const Engine::RectTransform* from = bonusIcons[i < bonusIcons.size() ? i : 0].Get();
            if (from != nullptr)
                flights->StartFlightToItemsPanel(bonuses[i].Id(), bonuses[i].Amount(), WeaponTraderRowIconPosition(from),
                                                 MaxBonusFlyingIcons);
        }
        // Reported after the bonuses are in the inventory, so the refresh it sets off sees them.
        if (claimed) claimed(workshop);
        // Requested last, when the items have been added and the trade has been reported.
        if (cloud != nullptr) cloud->RequestUpload();
    };
    _c.store->BuyProduct(special->StoreProductName(), std::move(onBought));
}

// Both the window and the destructor call this, so a second call must do nothing.
void WeaponTraderWindowItemViewModel::Dispose() {
    if (_disposed) return;
    _disposed = true;
    // Only the requirement cells are disposed by hand; the product and bonus cells are simply
    // released with their shared pointers.
    for (const auto& cell : _requiredItemsViewModels)
        if (cell != nullptr) cell->Dispose();
    _requiredItemsViewModels.clear();
}

}  // namespace Tundralis::UI
