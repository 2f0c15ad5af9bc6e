#pragma once

#include <functional>
#include <string>
#include <vector>

#include "hud/windows/DisplayItemsWindowViewModel.h"

namespace Tundralis {
class InventoryModel;
}

namespace Tundralis::Gameplay::Companion {

// The claim window over a loot cache the dog has dug open: its loot, titled
// as a normal or a rare cache, and one "Claim" button.
class DogLootCacheClaimViewModel : public UI::DisplayItemsWindowViewModel {
public:
    static constexpr const char* RareTitle = "Rare Cache found!";
    static constexpr const char* NormalTitle = "Cache found!";
    static constexpr const char* ClaimLabel = "Claim";

    // `claimed` may be empty: the button then does nothing.
    DogLootCacheClaimViewModel(const SettingsModel* settingsModel, InventoryModel* inventoryModel,
                               std::vector<ItemTypeAmountPair> itemsToDisplay, bool isRareDrop,
                               std::function<void()> claimed);

    std::string Title() const override { return _isRareDrop ? RareTitle : NormalTitle; }
    std::string ButtonLabel() const override { return ClaimLabel; }
    // The loot behaviour's claim: it hides the window and drops the loot.
    void HandleButtonClick() override;

    bool IsRareDrop() const { return _isRareDrop; }
    InventoryModel* Inventory() const { return _inventoryModel; }

private:
    InventoryModel* _inventoryModel;
    std::function<void()> _claimed;
    bool _isRareDrop;
};

}  // namespace Tundralis::Gameplay::Companion
