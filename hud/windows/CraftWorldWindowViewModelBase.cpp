/*
 * Turns the craft record of one workshop into the state its world window binds to. Craft,
 * inventory and interaction events lead to UpdateElementsVisibility, which reads the record
 * afresh, builds the panel model that fits it and then sets the visibility flags. The click
 * handlers go the other way: they ask the craft model, the advert service or the get-more window
 * to act, and the craft and inventory changes come back as events. Start has to run before events
 * arrive, and Dispose ends the flow for good.
 */
#include "hud/windows/CraftWorldWindowViewModelBase.h"

#include <algorithm>
#include <utility>

#include "crafting/CraftModel.h"
#include "crafting/CraftProgressViewModel.h"
#include "crafting/CraftSettings.h"
#include "crafting/ICraftingItem.h"
#include "crafting/ISkipTimeWindows.h"
#include "crafting/Workshop.h"
#include "crafting/idleloot/IItemsPanelFlights.h"
#include "hud/IItemsForAd.h"
#include "hud/windows/CraftAvailableViewModel.h"
#include "hud/windows/CraftCompletedViewModel.h"
#include "hud/windows/ToolUpgradeAvailableViewModel.h"
#include "items/IItemIdProvider.h"
#include "items/catalogue/GatheringToolItemSettings.h"
#include "items/catalogue/ItemSettings.h"
#include "items/catalogue/ItemsSettings.h"
#include "items/inventory/InventoryModel.h"
#include "platform/core/Transform.h"
#include "platform/ui/RectTransform.h"
#include "player/character/CharacterInteractionModel.h"
#include "player/character/InteractionWatch.h"
#include "sdk/ads/IRewardedVideos.h"
#include "ui_framework/world/UIOwner.h"

namespace Tundralis::UI {

CraftWorldWindowViewModelBase::CraftWorldWindowViewModelBase(CraftWorldWindowCollaborators collaborators)
    : _c(std::move(collaborators)), _workshop(_c.workshop) {
    // Inside a constructor this call runs this class's own ProductId, not a derived override. The
    // tool flag is settled from that one answer and is not worked out again later.
    const ItemId product = ProductId();
    _isResultingItemGatheringTool =
        _c.items != nullptr && dynamic_cast<const GatheringToolItemSettings*>(_c.items->Get(product, true)) != nullptr;
}

// Inside a destructor the call reaches this class's Dispose, which returns at once when the window
// was disposed before.
CraftWorldWindowViewModelBase::~CraftWorldWindowViewModelBase() { Dispose(); }

Brask::UICore::UIOwner* CraftWorldWindowViewModelBase::OwnerOf(Workshop* workshop) {
    if (workshop == nullptr) return nullptr;
    return workshop->UIOwner() != nullptr ? workshop->UIOwner() : workshop->GetComponent<Brask::UICore::UIOwner>();
}

ItemId CraftWorldWindowViewModelBase::ProductId() const {
    return _c.product != nullptr ? _c.product->Id() : ItemId::Undefined;
}

WorkshopId CraftWorldWindowViewModelBase::GetWorkshopId() const {
    const Workshop* workshop = _workshop.Get();
    return workshop != nullptr ? workshop->WorkshopId() : WorkshopId::None;
}

void CraftWorldWindowViewModelBase::Start() {
    // Returning here also leaves the interaction handlers unregistered, and OnInteractionEnded
    // uses the craft model without a null check.
    if (_c.crafts == nullptr || _c.inventory == nullptr) return;
    // A player already standing at the station counts as having just arrived. Otherwise the first
    // rebuild happens only when there is a record, so an idle workshop with nobody near keeps its
    // initial property values.
    Gameplay::IInteractable* station = Interactable();
    if (station != nullptr && Gameplay::InteractionWatch::IsUnder(_c.interaction, *station))
        OnInteractionStarted(*station);
    else if (_c.crafts->GetCraftingItem(GetWorkshopId()) != nullptr)
        UpdateElementsVisibility();
    // A raise runs the listeners it started with: a view model disposed by an earlier listener of the same
    // event (its window released) is still called, and must not touch itself then.
    std::weak_ptr<bool> alive = _alive;
    // The alive test must stay on the left: GetWorkshopId already reads the object.
    const auto forThisWorkshop = [this, alive](WorkshopId id) {
        if (!alive.expired() && id == GetWorkshopId()) UpdateElementsVisibility();
    };
    _craftStarted = Engine::Subscription(_c.crafts->CraftStarted(), [forThisWorkshop](WorkshopId id, ItemId) { forThisWorkshop(id); });
    _craftFinished = Engine::Subscription(_c.crafts->CraftFinished(), [forThisWorkshop](WorkshopId id, ItemId) { forThisWorkshop(id); });
    _craftedItemsClaimed = Engine::Subscription(_c.crafts->CraftedItemsClaimed(),
                                                [forThisWorkshop](WorkshopId id, ItemId, int) { forThisWorkshop(id); });
    // A change of any item rebuilds the window, but only with the player near. Changes made while
    // the player is away are picked up by the rebuild in OnInteractionStarted.
    _itemChanged = Engine::Subscription(_c.inventory->ItemChanged, [this, alive](ItemId, int, const std::string&) {
        if (!alive.expired() && _isPlayerNearby) UpdateElementsVisibility();
    });
    _interactions.Watch(_c.interaction, alive, this, &CraftWorldWindowViewModelBase::OnInteractionStarted,
                        &CraftWorldWindowViewModelBase::OnInteractionEnded);
    if (_c.adverts != nullptr)
        _rewardedAdAvailable = Engine::Subscription(_c.adverts->RewardedAdHasBecameAvailable(),
                                                    [this, alive](const std::string& placement, bool available) {
                                                        if (!alive.expired() && placement == GetAdditionalItemsAdPlacement())
                                                            _isGetItemsAdLoadingVisible.SetValue(!available);
                                                    });
}

Gameplay::IInteractable* CraftWorldWindowViewModelBase::Interactable() const { return _workshop.Get(); }

bool CraftWorldWindowViewModelBase::IsThisStation(Gameplay::IInteractable& interactable) const {
    // Stations are matched by workshop id, not by address. An interactable that is not a Workshop
    // never matches.
    const auto* workshop = dynamic_cast<const Workshop*>(&interactable);
    return workshop != nullptr && workshop->WorkshopId() == GetWorkshopId();
}

const ItemCraftSettings* CraftWorldWindowViewModelBase::ProductRecipe() const {
    return _c.recipes != nullptr ? _c.recipes->Get(ProductId(), true) : nullptr;
}

// The recipe is looked up by the record's item, not by ProductId, so the length belongs to what is
// being crafted. A Duration of 2.5 and a Count of 4 give 10; without a recipe the result is 0.
float CraftWorldWindowViewModelBase::TotalDuration(const ICraftingItem& record) const {
    const ItemCraftSettings* recipe = _c.recipes != nullptr ? _c.recipes->Get(record.ItemId(), true) : nullptr;
    return recipe != nullptr ? recipe->Duration() * static_cast<float>(record.Count()) : 0.0f;
}

std::shared_ptr<IToolUpgradeAvailableViewModel> CraftWorldWindowViewModelBase::MakeUpgradeOffer() const {
    if (!_isResultingItemGatheringTool) return nullptr;
    // The inventory is dereferenced unchecked: UpdateElementsVisibility tests it for null before
    // it asks for an offer.
    return std::make_shared<Tundralis::UI::ToolUpgradeAvailableViewModel>(*_c.inventory, _c.items, _c.recipes,
                                                                          _c.itemSource, ProductId());
}

void CraftWorldWindowViewModelBase::StartCraft() {
    // A tool is one; a product the amount chosen on the offer's slider.
    const int count = _isResultingItemGatheringTool ? 1 : _craftAvailable != nullptr ? _craftAvailable->SelectedItemCount() : 0;
    // A count of 0, from a missing offer or from the slider, starts nothing.
    if (count >= 1) _c.crafts->StartCraft(GetWorkshopId(), ProductId(), count);
}

void CraftWorldWindowViewModelBase::OnInteractionStarted(Gameplay::IInteractable& interactable) {
    if (!IsThisStation(interactable)) return;
    _isPlayerNearby = true;
    UpdateElementsVisibility();
}

void CraftWorldWindowViewModelBase::OnInteractionEnded(Gameplay::IInteractable& interactable) {
    if (!IsThisStation(interactable)) return;
    // Cleared before the rebuild below, which shows the skip, stop and claim buttons only while
    // this is set.
    _isPlayerNearby = false;
    // An idle workshop closes its window; a running or finished craft keeps it, without its buttons.
    if (_c.crafts->GetCraftingItem(GetWorkshopId()) == nullptr) {
        HideWindow();
        return;
    }
    UpdateElementsVisibility();
}

const ItemCraftRequirement* CraftWorldWindowViewModelBase::Missing(const std::vector<ItemCraftRequirement>& items) const {
    // The result points into the caller's list, so it lives no longer than that list. Null means
    // that everything is held, which is also the answer for an empty list.
    for (const ItemCraftRequirement& entry : items)
        if (!_c.inventory->HasEnough(entry.Id, entry.Amount)) return &entry;
    return nullptr;
}

bool CraftWorldWindowViewModelBase::CheckResources(const std::vector<ItemCraftRequirement>* instant) const {
    // The flag must be fresh: UpdateElementsVisibility sets it before it calls this method.
    if (_hasEnoughResources) return true;
    if (instant == nullptr || _c.itemsForAd == nullptr) return false;
    // A missing start item the shop sells for gems or adverts is fetched through the get-more window.
    return std::any_of(instant->begin(), instant->end(), [this](const ItemCraftRequirement& entry) {
        return !_c.inventory->HasEnough(entry.Id, entry.Amount) && _c.itemsForAd->CheckIfGivenForGemsOrAds(entry.Id);
    });
}

ItemId CraftWorldWindowViewModelBase::SelectResourceGivenForAd() const {
    const ItemCraftSettings* recipe = ProductRecipe();
    // A result other than Undefined therefore also proves that the advert table and the item
    // settings are there, and the callers rely on that.
    if (recipe == nullptr || _c.itemsForAd == nullptr || _c.items == nullptr) return ItemId::Undefined;
    const auto isResource = [this](ItemId id) {
        const ItemSettings* item = _c.items->Get(id, true);
        return item != nullptr && item->Category() == ItemCategory::Resource;
    };
    // The first pass looks for a resource the player is short of. With 5 required, holding 4
    // passes the test (4 <= 4) and holding 5 does not (5 <= 4). The order of the recipe decides
    // between several candidates.
    const auto& all = recipe->Requirements().AllItems();
    for (const ItemCraftRequirement& entry : all)
        if (isResource(entry.Id) && _c.itemsForAd->GetAmount(entry.Id) != 0 &&
            _c.inventory->GetAmount(entry.Id) <= entry.Amount - 1)
            return entry.Id;
    // The second pass ignores what is held and takes the first resource with an advert amount, so
    // a fully stocked recipe can still yield an offer.
    if (GiveResourcesForAdIfRequirementFulfilled())
        for (const ItemCraftRequirement& entry : all)
            if (isResource(entry.Id) && _c.itemsForAd->GetAmount(entry.Id) > 0) return entry.Id;
    return ItemId::Undefined;
}

void CraftWorldWindowViewModelBase::DisposeProgress() {
    // Disposed by hand because _craftProgressViewModel shares ownership: dropping this pointer
    // alone would not end the model.
    if (_progress != nullptr) _progress->Dispose();
    _progress.reset();
}

void CraftWorldWindowViewModelBase::DisposeCraftAvailable() {
    if (_craftAvailable != nullptr) _craftAvailable->Dispose();
    _craftAvailable.reset();
}

void CraftWorldWindowViewModelBase::DisposeToolUpgrade() {
    // The tool offer has no member of its own, so it is reached through the property that
    // publishes it.
    if (const auto& current = _toolUpgradeAvailableViewModel.Value()) current->Dispose();
}

void CraftWorldWindowViewModelBase::UpdateElementsVisibility() {
    // Leaving here keeps every property as it was. A rebuild skipped because the window is hidden
    // is made up for by HandleVisibilityChanged when it is shown again.
    if (_disposed || !_isVisible || ProductId() == ItemId::Undefined || _c.crafts == nullptr || _c.inventory == nullptr)
        return;
    const WorkshopId workshop = GetWorkshopId();
    const ICraftingItem* record = _c.crafts->GetCraftingItem(workshop);
    const ItemCraftSettings* productRecipe = ProductRecipe();
    if (record != nullptr) {
        DisposeProgress();
        DisposeCraftAvailable();
        if (record->IsCrafted()) {
            _craftCompletedViewModel.SetValue(std::make_shared<Tundralis::UI::CraftCompletedViewModel>(_c.items, _c.backgrounds, *record));
        } else if (_c.time != nullptr) {
            const float total = TotalDuration(*record);
            _progress = std::make_shared<Tundralis::CraftProgressViewModel>(*_c.time, _c.items, _c.backgrounds, *_c.crafts,
                                                                             workshop, total);
            // The value is true here because of the check on entry; later changes reach the model
            // through HandleVisibilityChanged.
            _progress->SetVisibility(_isVisible);
            _craftProgressViewModel.SetValue(_progress);
        }
        // While a record exists the flag stays false, so HandleCraftButtonClick cannot start a
        // second craft.
        _hasEnoughResources = false;
    } else {
        // A product without a recipe cannot be started.
        _hasEnoughResources = productRecipe != nullptr && Missing(productRecipe->Requirements().AllItems()) == nullptr;
        if (std::shared_ptr<IToolUpgradeAvailableViewModel> offer = MakeUpgradeOffer()) {
            // This has to come before SetValue, which replaces the only pointer this class has to
            // the old offer.
            DisposeToolUpgrade();
            _toolUpgradeAvailableViewModel.SetValue(std::move(offer));
        } else if (productRecipe != nullptr) {
            DisposeCraftAvailable();
            Tundralis::UI::CraftAvailableViewModel::Inputs in;
            in.crafts = _c.crafts;
            in.inventory = _c.inventory;
            in.items = _c.items;
            in.backgrounds = _c.backgrounds;
            in.haptics = _c.haptics;
            in.flights = _c.flights;
            in.itemSource = _c.itemSource;
            in.workshop = workshop;
            in.product = ProductId();
            in.title = _workshop.Get() != nullptr ? _workshop.Get()->Name() : std::string();
            in.craftLimit = _c.craftLimit;
            _craftAvailable = std::make_shared<Tundralis::UI::CraftAvailableViewModel>(std::move(in), *productRecipe);
            // The same object is held twice: the property publishes it to the window, and
            // _craftAvailable keeps the concrete type from which StartCraft reads the selected
            // amount.
            _craftAvailableViewModel.SetValue(_craftAvailable);
        }
    }
    const bool inProgress = record != nullptr && !record->IsCrafted();
    const bool crafted = record != nullptr && record->IsCrafted();
    // Exactly one of these three flags is true. A running craft gives false, true, false.
    _isCraftAvailableViewVisible.SetValue(record == nullptr);
    _isCraftProgressViewVisible.SetValue(inProgress);
    _isCraftCompletedViewVisible.SetValue(crafted);
    // _hasEnoughResources covers all items of the recipe, the fallback only those needed at the
    // start. If the start items are held and a later one is short, the fallback finds nothing to
    // fetch and the button stays hidden.
    _isCraftButtonVisible.SetValue(
        record == nullptr &&
        CheckResources(productRecipe != nullptr ? &productRecipe->Requirements().InstantlyRequiredItems() : nullptr));
    _isSkipButtonVisible.SetValue(inProgress && _isPlayerNearby);
    _isStopCraftButtonVisible.SetValue(inProgress && _isPlayerNearby);
    _isClaimButtonVisible.SetValue(crafted && _isPlayerNearby);
    _isGetItemsAdLoadingVisible.SetValue(_c.adverts == nullptr ||
                                         !_c.adverts->IsRewardedVideoAvailable(GetAdditionalItemsAdPlacement()));
    // A record always hides the advert button. Without one, full stock hides it only if the hook
    // declines to offer extra resources.
    if (record != nullptr || (_hasEnoughResources && !GiveResourcesForAdIfRequirementFulfilled())) {
        _isGetResourcesButtonVisible.SetValue(false);
        return;
    }
    const ItemId offered = SelectResourceGivenForAd();
    _isGetResourcesButtonVisible.SetValue(offered != ItemId::Undefined);
    // Past this line the advert table and the item settings are known to exist, so both are used
    // unchecked. An amount of 5 is shown as "+5".
    if (offered == ItemId::Undefined) return;
    _itemsForAdAmount.SetValue("+" + std::to_string(_c.itemsForAd->GetAmount(offered)));
    const ItemSettings* item = _c.items->Get(offered, true);
    _itemsForAdSprite.SetValue(item != nullptr ? item->Icon() : std::string());
}

void CraftWorldWindowViewModelBase::HideAllElements() {
    // The advert loading flag is left alone. The next full rebuild sets all of these flags again,
    // so the hiding lasts only until then.
    for (Brask::Reactive::ReactiveProperty<bool>* flag :
         {&_isCraftAvailableViewVisible, &_isCraftProgressViewVisible, &_isCraftCompletedViewVisible, &_isCraftButtonVisible,
          &_isStopCraftButtonVisible, &_isClaimButtonVisible, &_isSkipButtonVisible, &_isGetResourcesButtonVisible})
        flag->SetValue(false);
}

void CraftWorldWindowViewModelBase::HandleCraftButtonClick() {
    if (_c.crafts == nullptr || _c.inventory == nullptr) return;
    if (_hasEnoughResources) {
        StartCraft();
        return;
    }
    const ItemCraftSettings* recipe = ProductRecipe();
    if (recipe == nullptr || !_c.showGetMoreItems) return;
    std::vector<ItemTypeAmountPair> missing;
    // Each pair carries the whole required amount, not the shortfall: with 5 needed and 2 held,
    // the entry says 5.
    for (const ItemCraftRequirement& entry : recipe->Requirements().InstantlyRequiredItems())
        if (!_c.inventory->HasEnough(entry.Id, entry.Amount)) missing.emplace_back(entry.Id, entry.Amount);
    _c.showGetMoreItems(missing, GetAdditionalItemsPopupAdPlacement());
}

void CraftWorldWindowViewModelBase::HandleClaimButtonClick() {
    if (_c.crafts == nullptr) return;
    const WorkshopId workshop = GetWorkshopId();
    // The tool workbenches hand the tool over without a dropped copy.
    const bool drop2dItem = workshop != WorkshopId::Workbench_Axe && workshop != WorkshopId::Workbench_Shovel;
    _c.crafts->ClaimCraftResult(workshop, drop2dItem, _workshop.Get());
    // The hook runs once the claim call has returned, so an override works with the state after
    // the claim.
    OnClaimButtonClicked();
}

void CraftWorldWindowViewModelBase::HandleSkipTimeButtonClick() {
    if (_c.skipWindows != nullptr) _c.skipWindows->ShowCraftSkip(GetWorkshopId());
}

void CraftWorldWindowViewModelBase::HandleGetResourcesButtonClick(Engine::RectTransform* origin) {
    _itemsFlightOrigin = origin;
    // The item is chosen at the click and kept in a member, because the inventory may change while
    // the advert plays and a new selection could then name another item.
    _itemsGivenForAd = SelectResourceGivenForAd();
    if (_itemsGivenForAd == ItemId::Undefined || _c.adverts == nullptr) return;
    const std::string placement = GetAdditionalItemsAdPlacement();
    if (!_c.adverts->IsRewardedVideoAvailable(placement)) return;
    std::weak_ptr<bool> alive = _alive;
    _c.adverts->ShowRewardedVideo(placement, [this, alive](bool watched) {
        // The alive test comes first, since the members after it can be read only while this
        // object exists. An advert that was not watched to its reward gives nothing.
        if (alive.expired() || !watched || _c.itemsForAd == nullptr || _c.inventory == nullptr) return;
        // The amount is read again: the remote table may have changed while the advert played.
        const int amount = _c.itemsForAd->GetAmount(_itemsGivenForAd);
        _c.inventory->Add(_itemsGivenForAd, amount, RewardedAdSource);
        // The flight is only for show: if the origin has gone or there are no flights, the items
        // are already in the inventory.
        if (Engine::RectTransform* from = _itemsFlightOrigin.Get(); from != nullptr && _c.flights != nullptr)
            _c.flights->StartFlightToItemsPanel(_itemsGivenForAd, amount, from->GetTransform()->GetPosition(), MaxFlyingIcons);
    });
}

void CraftWorldWindowViewModelBase::HandleVisibilityChanged(bool isVisible) {
    const bool wasVisible = _isVisible;
    // Stored before the rebuild, which would return early on the old value. Only a change from
    // hidden to shown rebuilds; a repeated true does not.
    _isVisible = isVisible;
    if (_progress != nullptr) _progress->SetVisibility(isVisible);
    if (!wasVisible && isVisible) UpdateElementsVisibility();
}

void CraftWorldWindowViewModelBase::Dispose() {
    if (_disposed) return;
    _disposed = true;
    // Dropped before the subscriptions, so a callback that still arrives during the teardown does
    // nothing. It is also the only guard for a pending advert, which has no subscription to reset.
    _alive.reset();
    _craftStarted.Reset();
    _craftFinished.Reset();
    _craftedItemsClaimed.Reset();
    _itemChanged.Reset();
    _interactions.Reset();
    _rewardedAdAvailable.Reset();
    DisposeProgress();
    DisposeCraftAvailable();
    DisposeToolUpgrade();
}

}  // namespace Tundralis::UI
