/*
 * Works out what a petting costs and gives from the friendship settings, then turns taps into
 * points. Price, points, icon and the level check are read once at construction; afterwards the
 * inventory event refreshes only whether the price is owned. A tap passes a static check of the
 * view model's flags and goes on to a handler, and both petting handlers end in one shared routine
 * that opens the increase window, takes the price if the petting is paid and adds the points.
 */
#include "companion/windows/CompanionFriendshipUpgradeWindowViewModel.h"

#include <algorithm>
#include <utility>

#include "companion/friendship/FriendshipModel.h"
#include "items/catalogue/ItemSettings.h"
#include "items/catalogue/ItemsSettings.h"
#include "items/inventory/InventoryModel.h"

namespace Tundralis {

CompanionFriendshipUpgradeWindowViewModel::CompanionFriendshipUpgradeWindowViewModel(FriendshipableObjectId id,
                                                                                     Context context)
    : _id(id), _context(std::move(context)) {
    // Without a model, or without settings for the id, the points keep their defaults of 1 free
    // and 5 paid.
    if (_context.friendship != nullptr) {
        if (const FriendshipableObjectSettings* settings = _context.friendship->Settings(_id)) {
            _price = settings->PaidFriendshipPointsPrice;
            _freePoints = settings->FreeFriendshipPoints;
            _paidPoints = settings->PaidFriendshipPoints;
        }
        // Kept as it is while the window stays open.
        _canIncrease.SetValue(_context.friendship->GetCurrentLevel(_id) < _context.friendship->GetMaxLevel(_id));
    }
    if (_context.items != nullptr)
        if (const ItemSettings* item = _context.items->Get(_price.Id(), true)) _priceIcon = item->Icon();
    // The subscription below only reacts to later changes, so the flag gets its first value here.
    UpdateHasEnoughResources();
    if (_context.inventory != nullptr)
        _itemChanged = Engine::Subscription(_context.inventory->ItemChanged, [this](ItemId item, int, const std::string&) {
            if (item == _price.Id()) UpdateHasEnoughResources();
        });
}

void CompanionFriendshipUpgradeWindowViewModel::UpdateHasEnoughResources() {
    const int owned = _context.inventory != nullptr ? _context.inventory->GetAmount(_price.Id()) : 0;
    // With a price of 5 and 3 owned, 2 are missing and the flag is false; with 7 owned the
    // difference of -2 is clamped to 0 and the flag is true.
    const int missing = std::max(0, _price.Amount() - owned);
    _hasEnoughResources.SetValue(missing < 1);
}

void CompanionFriendshipUpgradeWindowViewModel::TapFree(ICompanionFriendshipUpgradeWindowViewModel& viewModel) {
    if (viewModel.CanIncrease().Value()) viewModel.HandleFreeUpgradeButtonClick();
}

void CompanionFriendshipUpgradeWindowViewModel::TapPaid(ICompanionFriendshipUpgradeWindowViewModel& viewModel) {
    // The cap is tested first, so at the maximum level a tap neither charges nor offers more
    // items.
    if (!viewModel.CanIncrease().Value()) return;
    if (viewModel.HasEnoughResources().Value()) viewModel.HandlePaidUpgradeButtonClick();
    else viewModel.OnNotEnoughResources();
}

void CompanionFriendshipUpgradeWindowViewModel::Pet(int points, bool paid) {
    // The increase window asks whether a level is reached before the points are added.
    if (_context.openIncreaseWindow) _context.openIncreaseWindow(points);
    if (paid && _context.inventory != nullptr) _context.inventory->Remove(_price, PriceSource);
    if (_context.friendship == nullptr) return;
    _context.friendship->AddFriendshipPoints(_id, points);
    _context.friendship->EngageBaseInteraction(_id, _context.updateNextEngagementTime);
}

void CompanionFriendshipUpgradeWindowViewModel::HandleFreeUpgradeButtonClick() { Pet(_freePoints, false); }

void CompanionFriendshipUpgradeWindowViewModel::HandlePaidUpgradeButtonClick() { Pet(_paidPoints, true); }

void CompanionFriendshipUpgradeWindowViewModel::OnNotEnoughResources() {
    // Passes the whole price, not the shortfall: with 5 needed and 3 owned it still asks for 5.
    if (_context.showGetMoreItems) _context.showGetMoreItems({_price}, GetMorePlacement);
}

void CompanionFriendshipUpgradeWindowViewModel::Dispose() {
    // The inventory callback captures this, so it must end with the view model; the destructor
    // runs Dispose as well.
    _itemChanged.Reset();
    _context.openIncreaseWindow = nullptr;
    _context.showGetMoreItems = nullptr;
}

std::string DogCompanionFriendshipUpgradeWindowViewModel::PaidOptionBtnLabel() const {
    return CanIncrease().Value() ? std::to_string(PricePaidAmount()) : "Max level";
}

}  // namespace Tundralis
