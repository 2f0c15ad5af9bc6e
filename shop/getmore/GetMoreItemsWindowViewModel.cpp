/*
 * Works out which required items are still missing and lets rewarded adverts fill the gap. The
 * constructor merges the requirements into a fixed list, and Refresh compares that list with the
 * inventory to rebuild the rows and raise the change event. A watched advert adds its reward,
 * refreshes, and hides the window when no row is left. The shared alive flag stops advert answers
 * that arrive after disposal or destruction.
 */
#include "shop/getmore/GetMoreItemsWindowViewModel.h"

#include <algorithm>
#include <utility>

#include "hud/IItemsForAd.h"
#include "items/IInventory.h"
#include "sdk/ads/IRewardedVideos.h"
#include "spine/models/FindModel.h"
#include "spine/models/IModelsHolder.h"

namespace Tundralis {

namespace {

GetMoreItemsWindowViewModel::Collaborators GetMoreItemsCollaboratorsOf(IModelsHolder& models) {
    GetMoreItemsWindowViewModel::Collaborators c;
    c.inventory = FindModel<IInventory>(models);
    c.itemsForAd = FindModel<IItemsForAd>(models);
    c.adverts = FindModel<IRewardedVideos>(models);
    return c;
}

}  // namespace

GetMoreItemsWindowViewModel::GetMoreItemsWindowViewModel(const std::vector<ItemTypeAmountPair>& requiredItems,
                                                         std::string placement, IModelsHolder& models)
    : GetMoreItemsWindowViewModel(requiredItems, std::move(placement), GetMoreItemsCollaboratorsOf(models)) {}

GetMoreItemsWindowViewModel::GetMoreItemsWindowViewModel(const std::vector<ItemTypeAmountPair>& requiredItems,
                                                         std::string placement, Collaborators collaborators)
    : _placement(std::move(placement)), _c(collaborators) {
    // One entry per item, in the order of first mention.
    for (const ItemTypeAmountPair& pair : requiredItems) {
        if (pair.Id() == ItemId::Undefined || pair.Amount() <= 0) continue;
        auto same = std::find_if(_required.begin(), _required.end(),
                                 [&pair](const ItemTypeAmountPair& kept) { return kept.Id() == pair.Id(); });
        // Requirements of 3 A, 1 B and 2 A become 5 A and 1 B. Merging matters because each entry
        // is later compared with the full held amount, which would otherwise count twice.
        if (same == _required.end()) _required.push_back(pair);
        else *same = ItemTypeAmountPair(pair.Id(), same->Amount() + pair.Amount());
    }
    Refresh();
}

GetMoreItemsWindowViewModel::~GetMoreItemsWindowViewModel() { Dispose(); }

void GetMoreItemsWindowViewModel::Refresh() {
    _rows.clear();
    for (const ItemTypeAmountPair& pair : _required) {
        const int held = _c.inventory != nullptr ? _c.inventory->GetAmount(pair.Id()) : 0;
        // With 5 required and 2 held the row shows 3 missing; with 5 or more held the item gets no
        // row.
        if (held >= pair.Amount()) continue;
        // A negative table amount is treated as 0, which means no offer.
        const int perAd = _c.itemsForAd != nullptr ? std::max(0, _c.itemsForAd->GetAmount(pair.Id())) : 0;
        _rows.push_back({pair.Id(), pair.Amount() - held, perAd});
    }
    _rowsChanged.Raise();
}

void GetMoreItemsWindowViewModel::HandleAdButtonClick(ItemId item) {
    // Looked up by item and not by index, since each refresh rebuilds the list and can shift
    // positions.
    auto row = std::find_if(_rows.begin(), _rows.end(), [item](const GetMoreItemsRow& r) { return r.item == item; });
    if (row == _rows.end() || row->amountPerAd <= 0) return;
    if (_c.adverts == nullptr || !_c.adverts->IsRewardedVideoAvailable(_placement)) return;
    std::weak_ptr<bool> alive = _alive;
    // The item is captured by value because the row found above may be gone when the advert ends.
    _c.adverts->ShowRewardedVideo(_placement, [this, alive, item](bool watched) {
        const auto live = alive.lock();
        // The alive check must come first: the later conditions read members, which is allowed
        // just while the object exists. An advert that was not watched to its reward changes
        // nothing.
        if (live == nullptr || !*live || !watched || _c.inventory == nullptr) return;
        // Read again: the remote table may have changed while the advert played.
        const int amount = _c.itemsForAd != nullptr ? _c.itemsForAd->GetAmount(item) : 0;
        if (amount <= 0) return;
        _c.inventory->Add(item, amount, RewardSource);
        // The rows must be rebuilt before the check below, which looks at them and not at the
        // inventory.
        Refresh();
        if (IsEmpty() && _hideWindow) _hideWindow();
    });
}

void GetMoreItemsWindowViewModel::HandleCloseButtonClick() {
    if (_hideWindow) _hideWindow();
}

void GetMoreItemsWindowViewModel::Dispose() {
    // Repeated calls are harmless, which matters because the destructor disposes again.
    if (_alive != nullptr) *_alive = false;
}

}  // namespace Tundralis
