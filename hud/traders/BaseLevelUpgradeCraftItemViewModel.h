#pragma once

#include <string>

#include "framework/reactive/ReactiveProperty.h"
#include "hud/traders/IBaseLevelUpgradeCraftItemViewModel.h"
#include "items/ItemId.h"

namespace Tundralis {
class GlobalStatsSettings;
class ItemBackgroundSettings;
class ItemsSettings;
}  // namespace Tundralis

namespace Tundralis::UI {

// The product cell of a base-level upgrade row. An item that is no base-level
// upgrade in the catalogue is logged and leaves the cell empty. The count is
// always one and the cell never reads as enough; find and crafting do nothing.
class BaseLevelUpgradeCraftItemViewModel final : public IBaseLevelUpgradeCraftItemViewModel {
public:
    BaseLevelUpgradeCraftItemViewModel(const ItemsSettings* items, const ItemBackgroundSettings* backgrounds,
                                       const GlobalStatsSettings* stats, ItemId itemId, int level, int statGain);

    const std::string& Name() const override { return _name; }
    const std::string& Icon() const override { return _icon; }
    const std::string& TierIcon() const override { return _tierIcon; }
    const std::string& Count() const override { return _count; }
    Brask::Reactive::IReactiveProperty<bool>* HasEnough() override { return &_hasEnough; }
    void SetCrafting() override {}
    void HandleFindButtonClick() override {}

    int Level() const override { return _level; }
    int GlobalStatGain() const override { return _globalStatGain; }
    const std::string& GlobalStatUnit() const override { return _globalStatUnit; }
    const std::string& GlobalStatIcon() const override { return _globalStatIcon; }

private:
    std::string _name;
    std::string _icon;
    std::string _tierIcon;
    std::string _count = "1";
    int _level = 0;
    int _globalStatGain = 0;
    std::string _globalStatUnit;
    std::string _globalStatIcon;
    Brask::Reactive::ReactiveProperty<bool> _hasEnough;
};

}  // namespace Tundralis::UI
