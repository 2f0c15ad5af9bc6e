#pragma once

#include <string>

#include "hud/windows/IToolUpgradeAvailableViewModel.h"
#include "items/ItemId.h"

namespace Tundralis {
class CraftSettings;
class IItemSource;
class InventoryModel;
class ItemsSettings;
}  // namespace Tundralis

namespace Tundralis::UI {

// The offer for the tool to be crafted: its level and icon from its item
// settings, and a requirement row per item its recipe takes at the start, in
// the recipe's order. A tool without a recipe offers no rows.
class ToolUpgradeAvailableViewModel final : public IToolUpgradeAvailableViewModel {
public:
    ToolUpgradeAvailableViewModel(InventoryModel& inventory, const ItemsSettings* items, const CraftSettings* recipes,
                                  IItemSource* itemSource, ItemId toolToCraft);
    ~ToolUpgradeAvailableViewModel() override { Dispose(); }

    int Level() const override { return _toolLevel; }
    const std::string& Icon() const override { return _toolIcon; }
    const Requirements& RequirementsViewModels() const override { return _requirementsViewModels; }
    void Dispose() override;

private:
    int _toolLevel = 0;
    std::string _toolIcon;
    Requirements _requirementsViewModels;
};

}  // namespace Tundralis::UI
