/*
 * Supplies the claim window for a dug-up cache, passing the items to the base window and keeping a
 * claim callback that can run once.
 */
#include "companion/ui/DogLootCacheClaimViewModel.h"

#include <utility>

namespace Tundralis::Gameplay::Companion {

DogLootCacheClaimViewModel::DogLootCacheClaimViewModel(const SettingsModel* settingsModel, InventoryModel* inventoryModel,
                                                       std::vector<ItemTypeAmountPair> itemsToDisplay, bool isRareDrop,
                                                       std::function<void()> claimed)
    : DisplayItemsWindowViewModel(settingsModel, std::move(itemsToDisplay)),
      _inventoryModel(inventoryModel),
      _claimed(std::move(claimed)),
      _isRareDrop(isRareDrop) {}

void DogLootCacheClaimViewModel::HandleButtonClick() {
    // One claim per window: a second tap before it hides claims nothing.
    std::function<void()> claimed = std::move(_claimed);
    // A moved-from std::function has no guaranteed content, so it is emptied explicitly. This
    // happens before the call, so a click arriving from inside the callback finds nothing to
    // claim.
    _claimed = nullptr;
    if (claimed) claimed();
}

}  // namespace Tundralis::Gameplay::Companion
