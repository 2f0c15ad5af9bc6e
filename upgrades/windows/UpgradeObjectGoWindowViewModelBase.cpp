/*
 * Keeps the sections of the state shown and publishes them, with the visibility flags, through the
 * properties the window binds. A derived model calls DisposeSections before the Show functions of
 * the next state, and BeginDispose first when it shuts down. RefreshViews is the way back into the
 * derived model when the window reappears.
 */
#include "upgrades/windows/UpgradeObjectGoWindowViewModelBase.h"

#include <utility>

#include "crafting/IProgressViewModel.h"
#include "hud/ICompleteViewModel.h"
#include "upgrades/windows/IApplyItemsViewModel.h"
#include "upgrades/windows/IItemsForAdViewModel.h"
#include "upgrades/windows/TimerProgressViewModel.h"

namespace Tundralis {

UpgradeObjectGoWindowViewModelBase::~UpgradeObjectGoWindowViewModelBase() = default;

// The flag is stored first because a rebuild reads it. Only the change from hidden to visible
// rebuilds; a repeated true, or a first true after the initial value of true, does not.
void UpgradeObjectGoWindowViewModelBase::HandleVisibilityChanged(bool isVisible) {
    const bool wasVisible = _isVisible;
    _isVisible = isVisible;
    if (_progress != nullptr) _progress->SetVisibility(isVisible);
    if (!wasVisible && isVisible) RefreshViews();
}

void UpgradeObjectGoWindowViewModelBase::SetButtons(bool upgrade, bool skip, bool claim) {
    _isUpgradeButtonVisible.SetValue(upgrade);
    _isSkipUpgradeButtonVisible.SetValue(skip);
    _isClaimButtonVisible.SetValue(claim);
}

void UpgradeObjectGoWindowViewModelBase::SetStates(bool applyItems, bool upgrading, bool completed) {
    _isApplyItemsStateVisible.SetValue(applyItems);
    _isUpgradingStateVisible.SetValue(upgrading);
    _isCompletedStateVisible.SetValue(completed);
}

// Drops the kept pointers only; the properties are not cleared and change with the next Show call.
void UpgradeObjectGoWindowViewModelBase::DisposeSections() {
    if (_applyItems != nullptr) _applyItems->Dispose();
    if (_itemsForAd != nullptr) _itemsForAd->Dispose();
    if (_progress != nullptr) _progress->Dispose();
    _applyItems.reset();
    _itemsForAd.reset();
    _progress.reset();
}

void UpgradeObjectGoWindowViewModelBase::ShowApplyItems(std::shared_ptr<IApplyItemsViewModel> section) {
    _applyItems = std::move(section);
    _applyItemsViewModel.SetValue(_applyItems);
}

// The section must not be null. It learns the visibility before it is published, so listeners get
// it in the right state.
void UpgradeObjectGoWindowViewModelBase::ShowProgress(std::shared_ptr<TimerProgressViewModel> section) {
    _progress = std::move(section);
    _progress->SetVisibility(_isVisible);
    _upgradingProgressViewModel.SetValue(_progress);
}

void UpgradeObjectGoWindowViewModelBase::ShowCompleted(std::shared_ptr<ICompleteViewModel> section) {
    _completeViewModel.SetValue(std::move(section));
}

// Undefined leaves the last offer in its property and just hides the button; a real offer is
// published before its button shows.
void UpgradeObjectGoWindowViewModelBase::ShowItemsForAd(ItemId item, std::shared_ptr<IItemsForAdViewModel> offer) {
    _itemsGivenForAd = item;
    if (item != ItemId::Undefined) {
        _itemsForAd = std::move(offer);
        _itemsForAdViewModel.SetValue(_itemsForAd);
    }
    _isGetItemButtonVisible.SetValue(item != ItemId::Undefined);
}

// Resetting `_alive` expires the weak pointers that listeners hold.
bool UpgradeObjectGoWindowViewModelBase::BeginDispose() {
    if (_disposed) return false;
    _disposed = true;
    _alive.reset();
    return true;
}

}  // namespace Tundralis
