#include "hud/windows/UpgradeRequirementViewModel.h"

#include <memory>

#include "items/catalogue/ItemSettings.h"
#include "items/catalogue/ItemsSettings.h"
#include "items/inventory/InventoryModel.h"
#include "tasks/IItemSource.h"

namespace Tundralis::UI {

UpgradeRequirementViewModel::UpgradeRequirementViewModel(const ItemsSettings* settings, InventoryModel& inventory,
                                                         IItemSource* itemSource, ItemTypeAmountPair requirement)
    : _inventory(inventory), _itemSource(itemSource), _requirement(requirement) {
    if (settings != nullptr)
        if (const ItemSettings* item = settings->Get(_requirement.Id(), true)) _icon = item->Icon();
    UpdateCount();
    // A raise runs the listeners it started with: a row disposed by an earlier listener of the same change
    // (its panel rebuilt) is still called, and must not touch itself then.
    std::weak_ptr<bool> alive = _alive;
    _itemChanged = Engine::Subscription(_inventory.ItemChanged, [this, alive](ItemId id, int, const std::string&) {
        if (!alive.expired() && id == _requirement.Id()) UpdateCount();
    });
}

void UpgradeRequirementViewModel::UpdateCount() {
    _count.SetValue(std::to_string(_requirement.Amount()));
    _hasEnough.SetValue(_inventory.HasEnough(_requirement.Id(), _requirement.Amount()));
}

void UpgradeRequirementViewModel::HandleFindButtonClick() {
    if (_itemSource != nullptr) _itemSource->TryShowItemSource(_requirement.Id());
}

}  // namespace Tundralis::UI
