#pragma once

#include <string>

#include "crafting/ItemCraftRequirement.h"
#include "framework/reactive/ReactiveProperty.h"
#include "hud/windows/ICraftItemViewModel.h"
#include "items/ItemId.h"

namespace Tundralis {
class IItemSource;
class InventoryModel;
}  // namespace Tundralis

namespace Tundralis::UI {

// A requirement cell: one unit's need against what is owned (not the chosen
// total). Enough shows the total the chosen amount takes, short shows what is
// owned; the find tap leads to the item's source while short.
class ItemRequiredForCraftViewModel final : public ICraftItemViewModel {
public:
    ItemRequiredForCraftViewModel(CraftItemLook look, InventoryModel& inventory, IItemSource* itemSource,
                                  ItemCraftRequirement requirement, int selectedCount, bool checkSufficiency);

    const std::string& Name() const override { return _look.name; }
    const std::string& Icon() const override { return _look.icon; }
    const std::string& TierIcon() const override { return _look.tierIcon; }
    const std::string& Count() const override { return _count; }
    Brask::Reactive::IReactiveProperty<bool>* HasEnough() override { return &_hasEnough; }
    void SetCrafting() override { _hasEnough.SetValue(false); }
    void HandleFindButtonClick() override;

private:
    CraftItemLook _look;
    IItemSource* _itemSource;
    ItemId _item;
    std::string _count;
    Brask::Reactive::ReactiveProperty<bool> _hasEnough;
};

}  // namespace Tundralis::UI
