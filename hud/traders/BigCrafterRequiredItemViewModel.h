#pragma once

#include <memory>
#include <string>
#include <vector>

#include "crafting/ItemCraftRequirement.h"
#include "framework/reactive/ReactiveProperty.h"
#include "hud/windows/CraftWindowModels.h"
#include "hud/windows/ICraftItemViewModel.h"
#include "items/views/AliveToken.h"
#include "platform/core/Event.h"

namespace Tundralis {
class IItemSource;
class InventoryModel;
}  // namespace Tundralis

namespace Tundralis::UI {

// A required-item cell of the trader and upgrade rows: the item's plural
// name, icon and default tier background, the full required amount, and
// whether that much is owned, kept current through the inventory. The find
// tap leads to the item's source while short.
class BigCrafterRequiredItemViewModel final : public ICraftItemViewModel {
public:
    BigCrafterRequiredItemViewModel(const ItemCraftRequirement& requirement, CraftItemLook look, InventoryModel& inventory,
                                    IItemSource* itemSource);
    ~BigCrafterRequiredItemViewModel() override { Dispose(); }

    // A cell per requirement, in order, over the window's inventory; none without one.
    static std::vector<std::shared_ptr<ICraftItemViewModel>> CellsOf(const std::vector<ItemCraftRequirement>& requirements,
                                                                     const CraftWindowModels& models);

    const std::string& Name() const override { return _look.name; }
    const std::string& Icon() const override { return _look.icon; }
    const std::string& TierIcon() const override { return _look.tierIcon; }
    const std::string& Count() const override { return _count; }
    Brask::Reactive::IReactiveProperty<bool>* HasEnough() override { return &_hasEnough; }
    void SetCrafting() override {}
    void HandleFindButtonClick() override;
    void Dispose() override;

    const ItemCraftRequirement& Requirement() const { return _requirement; }

private:
    ItemCraftRequirement _requirement;
    CraftItemLook _look;
    InventoryModel& _inventory;
    IItemSource* _itemSource;
    std::string _count;
    Brask::Reactive::ReactiveProperty<bool> _hasEnough;
    AliveToken _alive;
    Engine::Subscription _itemChanged;
};

}  // namespace Tundralis::UI
