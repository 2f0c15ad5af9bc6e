#pragma once

#include <memory>
#include <string>

#include "framework/reactive/ReactiveProperty.h"
#include "hud/windows/IUpgradeRequirementViewModel.h"
#include "items/ItemTypeAmountPair.h"
#include "platform/core/Event.h"

namespace Tundralis {
class IItemSource;
class InventoryModel;
class ItemsSettings;
}  // namespace Tundralis

namespace Tundralis::UI {

// Follows the inventory for its one item: the count shows the amount asked
// for, HasEnough whether it is held. The find tap shows where the item comes
// from (the row taps it only while the item is short).
class UpgradeRequirementViewModel final : public IUpgradeRequirementViewModel {
public:
    // Without settings no icon; without an item source the find tap does nothing.
    UpgradeRequirementViewModel(const ItemsSettings* settings, InventoryModel& inventory, IItemSource* itemSource,
                                ItemTypeAmountPair requirement);
    ~UpgradeRequirementViewModel() override { Dispose(); }

    const std::string& Icon() const override { return _icon; }
    Brask::Reactive::IReactiveProperty<std::string>* Count() override { return &_count; }
    Brask::Reactive::IReactiveProperty<bool>* HasEnough() override { return &_hasEnough; }
    void HandleFindButtonClick() override;
    void UpdateCount();
    const ItemTypeAmountPair& Requirement() const { return _requirement; }
    void Dispose() override {
        _alive.reset();
        _itemChanged.Reset();
    }

private:
    InventoryModel& _inventory;
    IItemSource* _itemSource;
    ItemTypeAmountPair _requirement;
    std::string _icon;
    Brask::Reactive::ReactiveProperty<std::string> _count;
    Brask::Reactive::ReactiveProperty<bool> _hasEnough;
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
    Engine::Subscription _itemChanged;
};

}  // namespace Tundralis::UI
