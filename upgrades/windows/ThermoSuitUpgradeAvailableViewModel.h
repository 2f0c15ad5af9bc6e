#pragma once

#include <string>

#include "crafting/WorkshopId.h"
#include "upgrades/windows/IThermoSuitUpgradeAvailableViewModel.h"

namespace Tundralis {

class CraftSettings;
class IItemSource;
class InventoryModel;
class ItemsSettings;

// The next suit upgrade: with a suit owned its level + 1 and its icon under
// "Upgrade", else the suit's starting level and catalogue icon under "Fix";
// one requirement row per item the workshop's upgrade takes at its start.
class ThermoSuitUpgradeAvailableViewModel final : public IThermoSuitUpgradeAvailableViewModel {
public:
    static constexpr const char* UpgradeLabel = "Upgrade";
    static constexpr const char* FixLabel = "Fix";

    ThermoSuitUpgradeAvailableViewModel(InventoryModel& inventory, const ItemsSettings* items,
                                        const CraftSettings* recipes, IItemSource* itemSource, WorkshopId workshop);
    ~ThermoSuitUpgradeAvailableViewModel() override { Dispose(); }

    int Level() const override { return _level; }
    const std::string& Icon() const override { return _icon; }
    const std::string& ButtonLabel() const override { return _buttonLabel; }
    void SetButtonLabel(std::string label) { _buttonLabel = std::move(label); }
    const Requirements& RequirementsViewModels() const override { return _requirements; }
    // The rows follow the inventory themselves.
    void UpdateItems() {}
    void Dispose() override;

private:
    int _level = 0;
    std::string _icon;
    std::string _buttonLabel;
    Requirements _requirements;
};

}  // namespace Tundralis
