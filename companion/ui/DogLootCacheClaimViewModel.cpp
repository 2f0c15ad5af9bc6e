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
    if (_claimed) _claimed();
}

}  // namespace Tundralis::Gameplay::Companion
