/*
 * Turns a station's upgrade record, level and the player's inventory into what its upgrade window
 * shows, and passes the window's clicks back to the models. Model events, the player's arrivals
 * and departures and a return to the screen lead to UpdateElementVisibility, which reads the
 * current state afresh and replaces the sections instead of patching them. The click handlers act
 * on the models and leave the redraw to those events. Listeners hold a weak copy of _alive, which
 * Dispose drops before anything else is torn down, so a late call finds it expired and does
 * nothing.
 */
#include "upgrades/windows/ProgressableUpgradeGoWindowViewModel.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "crafting/IInteractable.h"
#include "crafting/idleloot/IItemsPanelFlights.h"
#include "hud/IItemsForAd.h"
#include "items/catalogue/ItemSettings.h"
#include "items/catalogue/ItemsSettings.h"
#include "items/inventory/InventoryModel.h"
#include "platform/core/Transform.h"
#include "player/character/CharacterInteractionModel.h"
#include "player/character/InteractionWatch.h"
#include "sdk/ads/IRewardedVideos.h"
#include "ui_framework/facade/UIModel.h"
#include "ui_framework/world/UIOwner.h"
#include "upgrades/ProgressableSettings.h"
#include "upgrades/ProgressableWorkshop.h"
#include "upgrades/ProgressablesModel.h"
#include "upgrades/ProgressablesSettings.h"
#include "upgrades/UpgradingProgressableSerializable.h"
#include "upgrades/windows/ProgresableUpgradeProgressViewModel.h"
#include "upgrades/windows/ProgressableUpgradeAvailableViewModel.h"
#include "upgrades/windows/ProgressableUpgradeCompletedViewModel.h"
#include "upgrades/windows/ProgressableUpgradeGoWindow.h"

namespace Tundralis {

ProgressableUpgradeGoWindowViewModel::ProgressableUpgradeGoWindowViewModel(ProgressableWorkshop& station,
                                                                           ProgressableWindowContext context)
    : _station(&station), _id(station.Id()), _c(std::move(context)) {
    // Without these two models nothing is subscribed and the visibility flags keep their initial
    // false, so the window stays empty.
    if (_c.progressables == nullptr || _c.inventory == nullptr) return;
    // The player may already stand at the station when the window is built, so that arrival is
    // replayed by hand. Otherwise a first refresh is needed only when a record exists to be shown.
    if (Gameplay::InteractionWatch::IsUnder(_c.interaction, station)) OnInteractionStarted(station);
    else if (_c.progressables->GetUpgradingProgressable(_id) != nullptr) UpdateElementVisibility();
    // A raise runs the listeners it started with: once disposed this must not touch itself.
    std::weak_ptr<bool> alive = _alive;
    const auto forThisStation = [this, alive](ProgressableId id) {
        if (!alive.expired() && id == _id) UpdateElementVisibility();
    };
    _upgradeStarted = Engine::Subscription(_c.progressables->UpgradeStarted(), forThisStation);
    _upgradeFinished = Engine::Subscription(_c.progressables->UpgradeFinished(), forThisStation);
    _upgradeClaimed = Engine::Subscription(_c.progressables->UpgradeClaimed(), forThisStation);
    // Changes made while the player is away are skipped, because OnInteractionStarted refreshes on
    // the next arrival anyway.
    _itemChanged = Engine::Subscription(_c.inventory->ItemChanged, [this, alive](ItemId, int, const std::string&) {
        if (!alive.expired() && _isPlayerNearby) UpdateElementVisibility();
    });
    _interactions.Watch(_c.interaction, alive, this, &ProgressableUpgradeGoWindowViewModel::OnInteractionStarted,
                        &ProgressableUpgradeGoWindowViewModel::OnInteractionEnded);
    if (_c.adverts != nullptr)
        _rewardedAdAvailable = Engine::Subscription(_c.adverts->RewardedAdHasBecameAvailable(),
                                                    [this, alive](const std::string& placement, bool available) {
                                                        // Other placements raise the same event, so only
                                                        // this window's own one may move the loading sign.
                                                        if (!alive.expired() && placement == AdditionalItemsAdPlacement)
                                                            _isGetItemsAdLoadingVisible.SetValue(!available);
                                                    });
}

Brask::UICore::UIOwner* ProgressableUpgradeGoWindowViewModel::OwnerOf(ProgressableWorkshop& station) {
    return station.UIOwner() != nullptr ? station.UIOwner() : station.GetComponent<Brask::UICore::UIOwner>();
}

bool ProgressableUpgradeGoWindowViewModel::IsThisStation(Gameplay::IInteractable& interactable) const {
    const auto* station = dynamic_cast<const ProgressableWorkshop*>(&interactable);
    // Stations are matched by id, not by address. Interactables of other types fail the cast and
    // are ignored.
    return station != nullptr && station->Id() == _id;
}

void ProgressableUpgradeGoWindowViewModel::OnInteractionStarted(Gameplay::IInteractable& interactable) {
    if (!IsThisStation(interactable)) return;
    _isPlayerNearby = true;
    UpdateElementVisibility();
}

void ProgressableUpgradeGoWindowViewModel::OnInteractionEnded(Gameplay::IInteractable& interactable) {
    if (!IsThisStation(interactable)) return;
    // Cleared before the refresh below, which reads it to take away the skip and claim buttons.
    _isPlayerNearby = false;
    // With no record there is nothing left to show once the player has gone. With one, the window
    // stays up to show the running or finished upgrade.
    if (_c.progressables->GetUpgradingProgressable(_id) == nullptr) {
        ProgressableWorkshop* station = _station.Get();
        Brask::UICore::UIOwner* owner = station != nullptr ? OwnerOf(*station) : nullptr;
        if (_c.ui != nullptr && owner != nullptr) _c.ui->HideWorldWindow<ProgressableUpgradeGoWindow>(owner);
        return;
    }
    UpdateElementVisibility();
}

const std::vector<ItemTypeAmountPair>* ProgressableUpgradeGoWindowViewModel::NextRequirements() const {
    // The cost is looked up by the level being reached: at level 3 this asks for the entry of
    // level 4. Callers treat null as no upgrade to offer.
    return _c.progressables->Settings().GetUpgradeForLevel(_id, _c.progressables->GetCurrentLevel(_id) + 1);
}

bool ProgressableUpgradeGoWindowViewModel::CheckResources() const {
    // Relies on the value UpdateElementVisibility stored just before calling this, so the
    // inventory is not counted again when everything is held.
    if (_hasEnoughResources) return true;
    const std::vector<ItemTypeAmountPair>* required = NextRequirements();
    if (required == nullptr || _c.itemsForAd == nullptr) return false;
    // A missing item the shop sells for gems or adverts is fetched through the get-more window.
    return std::any_of(required->begin(), required->end(), [this](const ItemTypeAmountPair& item) {
        // One obtainable item among the missing ones is enough. If wood and stone are both short
        // and only stone can be had this way, the button still shows and the get-more window
        // receives both.
        return !_c.inventory->HasEnough(item.Id(), item.Amount()) && _c.itemsForAd->CheckIfGivenForGemsOrAds(item.Id());
    });
}

ItemId ProgressableUpgradeGoWindowViewModel::SelectResourceGivenForAd() const {
    const std::vector<ItemTypeAmountPair>* required = NextRequirements();
    if (required == nullptr || _c.itemsForAd == nullptr || _c.items == nullptr) return ItemId::Undefined;
    for (const ItemTypeAmountPair& item : *required) {
        const ItemSettings* settings = _c.items->Get(item.Id(), true);
        // The first match in the order of the cost list wins. It must be of the Resource category,
        // have a positive advert amount and be short in the inventory: with 10 needed, holding 9
        // qualifies and holding 10 does not.
        if (settings != nullptr && settings->Category() == ItemCategory::Resource && _c.itemsForAd->GetAmount(item.Id()) > 0 &&
            _c.inventory->GetAmount(item.Id()) < item.Amount())
            return item.Id();
    }
    return ItemId::Undefined;
}

void ProgressableUpgradeGoWindowViewModel::DisposeSections() {
    // Disposed explicitly because the published properties share ownership, so resetting these
    // pointers alone need not end the sections.
    if (_progress != nullptr) _progress->Dispose();
    if (_offer != nullptr) _offer->Dispose();
    _progress.reset();
    _offer.reset();
}

void ProgressableUpgradeGoWindowViewModel::UpdateElementVisibility() {
    // Refreshes asked for while off screen are dropped, not queued. HandleVisibilityChanged makes
    // up for them with one refresh on return.
    if (_disposed || !_isVisible || _c.progressables == nullptr || _c.inventory == nullptr) return;
    const UpgradingProgressableSerializable* record = _c.progressables->GetUpgradingProgressable(_id);
    // A record covers both the running and the finished state, told apart by IsDone. No record
    // means an offer, or nothing at all at the maximum level.
    const bool inProgress = record != nullptr && !record->IsDone();
    const bool done = record != nullptr && record->IsDone();
    const bool max = _c.progressables->CheckMaxLevelReached(_id);
    // The old sections end before new ones are built, so two progress sections never run side by
    // side for this window.
    DisposeSections();
    if (inProgress && _c.time != nullptr) {
        _progress = std::make_shared<ProgresableUpgradeProgressViewModel>(*_c.progressables, *_c.time, _id);
        // Set before the section is published, so whoever binds to it finds it already told that
        // it is on screen.
        _progress->SetVisibility(_isVisible);
        _inProgressViewModel.SetValue(_progress);
    } else if (done) {
        _completedViewModel.SetValue(
            std::make_shared<ProgressableUpgradeCompletedViewModel>(*record, _c.progressables->Settings()));
    }
    const bool offer = record == nullptr && !max;
    if (offer) {
        const std::vector<ItemTypeAmountPair>* required = NextRequirements();
        // An empty cost list counts as enough, making the upgrade free, while a missing list does
        // not. With 10 wood and 5 stone needed, holding 10 and 2 gives false.
        _hasEnoughResources = required != nullptr && std::all_of(required->begin(), required->end(), [this](const auto& item) {
                                  return _c.inventory->HasEnough(item.Id(), item.Amount());
                              });
        _offer = std::make_shared<ProgressableUpgradeAvailableViewModel>(_id, _c);
        _upgradeAvailableViewModel.SetValue(_offer);
        // An advert item is looked for only when something is short. SelectResourceGivenForAd
        // returns a defined id only if itemsForAd and items are both set, which is why the lines
        // below use them unchecked.
        _itemGivenForAdId = _hasEnoughResources ? ItemId::Undefined : SelectResourceGivenForAd();
        _isGetResourcesButtonVisible.SetValue(_itemGivenForAdId != ItemId::Undefined);
        if (_itemGivenForAdId != ItemId::Undefined) {
            _itemsForAdAmount.SetValue("+" + std::to_string(_c.itemsForAd->GetAmount(_itemGivenForAdId)));
            const ItemSettings* item = _c.items->Get(_itemGivenForAdId, true);
            _itemsForAdIcon.SetValue(item != nullptr ? item->Icon() : std::string());
        }
    }
    _isUpgradeAvailableViewVisible.SetValue(offer);
    _isInProgressViewVisible.SetValue(inProgress);
    _isCompletedViewVisible.SetValue(done);
    // Must come after the offer block, since CheckResources reads the _hasEnoughResources value
    // set there.
    _isUpgradeButtonVisible.SetValue(offer && CheckResources());
    _isSkipButtonVisible.SetValue(inProgress && _isPlayerNearby);
    _isClaimButtonVisible.SetValue(done && _isPlayerNearby);
    // The loading sign is the reverse of advert availability and also shows when there is no
    // advert service at all.
    _isGetItemsAdLoadingVisible.SetValue(_c.adverts == nullptr || !_c.adverts->IsRewardedVideoAvailable(AdditionalItemsAdPlacement));
}

void ProgressableUpgradeGoWindowViewModel::HandleUpgradeButtonClick() {
    if (_c.progressables == nullptr || _c.inventory == nullptr) return;
    // Uses the answer of the last refresh, the same one that decided how the button was shown.
    if (_hasEnoughResources) {
        _c.progressables->StartUpgrade(_id);
        return;
    }
    const std::vector<ItemTypeAmountPair>* required = NextRequirements();
    if (required == nullptr || !_c.showGetMoreItems) return;
    std::vector<ItemTypeAmountPair> missing;
    // Each missing item is passed with its full required amount, not the shortfall: with 10 needed
    // and 4 held, the window is given 10.
    for (const ItemTypeAmountPair& item : *required)
        if (!_c.inventory->HasEnough(item.Id(), item.Amount())) missing.push_back(item);
    _c.showGetMoreItems(missing, GetMorePlacement);
}

void ProgressableUpgradeGoWindowViewModel::HandleGetResourceButtonClick(Engine::RectTransform* itemsFlightOrigin) {
    // Kept as a reference because it is used only after the video, when the transform may no
    // longer exist.
    _itemsFlightOrigin = itemsFlightOrigin;
    if (_c.progressables == nullptr || _c.inventory == nullptr) return;
    // Chosen again at the click, since the inventory may have changed after the button was last
    // drawn.
    _itemGivenForAdId = SelectResourceGivenForAd();
    if (_itemGivenForAdId == ItemId::Undefined || _c.adverts == nullptr ||
        !_c.adverts->IsRewardedVideoAvailable(AdditionalItemsAdPlacement))
        return;
    std::weak_ptr<bool> alive = _alive;
    // The callback keeps its own copy, because a refresh during the video can change
    // _itemGivenForAdId.
    const ItemId item = _itemGivenForAdId;
    _c.adverts->ShowRewardedVideo(AdditionalItemsAdPlacement, [this, alive, item](bool watched) {
        if (alive.expired() || !watched || _c.itemsForAd == nullptr) return;
        // The amount is read when the video ends, not when it starts, and zero or less grants
        // nothing.
        const int amount = _c.itemsForAd->GetAmount(item);
        if (amount <= 0) return;
        _c.inventory->Add(item, amount, RewardedAdSource);
        // The items are already in the inventory here. The flight is only for show, so a missing
        // origin or flight service costs the player nothing.
        if (Engine::RectTransform* from = _itemsFlightOrigin.Get(); from != nullptr && _c.flights != nullptr)
            _c.flights->StartFlightToItemsPanel(item, amount, from->GetTransform()->GetPosition(), MaxFlyingIcons);
    });
}

void ProgressableUpgradeGoWindowViewModel::HandleClaimButtonClick() {
    if (_c.progressables == nullptr) return;
    const UpgradingProgressableSerializable* record = _c.progressables->GetUpgradingProgressable(_id);
    // Only a finished upgrade can be claimed, so a click that arrives with no record or a running
    // one is ignored.
    if (record == nullptr || !record->IsDone()) return;
    const ProgressableId id = _id;
    const auto showPanel = _c.showUpgradedPanel;
    _c.progressables->ClaimUpgrade(id);
    // The claim may have released this window (and this view model with it): only copies are used here.
    if (showPanel) showPanel(id);
}

void ProgressableUpgradeGoWindowViewModel::HandleSkipTimeButtonClick() {
    if (_c.showSkip) _c.showSkip(_id);
}

void ProgressableUpgradeGoWindowViewModel::HandleVisibilityChanged(bool isVisible) {
    const bool wasVisible = _isVisible;
    _isVisible = isVisible;
    if (_progress != nullptr) _progress->SetVisibility(isVisible);
    // Only the change from hidden to shown refreshes. Repeated calls with the same value rebuild
    // nothing.
    if (!wasVisible && isVisible) UpdateElementVisibility();
}

void ProgressableUpgradeGoWindowViewModel::Dispose() {
    // The destructor calls this again after an explicit Dispose, so the second pass has to stop
    // here.
    if (_disposed) return;
    _disposed = true;
    // This is the only strong reference, so dropping it expires the copy in every listener,
    // including those of a raise that is still running, which resetting the subscriptions would
    // not stop.
    _alive.reset();
    _upgradeStarted.Reset();
    _upgradeFinished.Reset();
    _upgradeClaimed.Reset();
    _itemChanged.Reset();
    _interactions.Reset();
    _rewardedAdAvailable.Reset();
    DisposeSections();
}

}  // namespace Tundralis
