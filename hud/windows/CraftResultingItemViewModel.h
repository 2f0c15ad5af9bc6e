/*
 * Declares the cell of the item a craft produces, a fixed snapshot of look and amount behind the
 * interface that the craft cell view reads. No method changes the count after construction, so
 * another amount takes a new object.
 */
#pragma once

#include <string>

#include "framework/reactive/ReactiveProperty.h"
#include "hud/windows/ICraftItemViewModel.h"
#include "items/ItemId.h"

namespace Tundralis::UI {

// The product cell: the amount chosen; not enough only when checking and
// nothing can be made.
class CraftResultingItemViewModel final : public ICraftItemViewModel {
public:
    CraftResultingItemViewModel(CraftItemLook look, int maxCraftable, int selectedCount, bool checkSufficiency);

    const std::string& Name() const override { return _look.name; }
    const std::string& Icon() const override { return _look.icon; }
    const std::string& TierIcon() const override { return _look.tierIcon; }
    const std::string& Count() const override { return _count; }
    Brask::Reactive::IReactiveProperty<bool>* HasEnough() override { return &_hasEnough; }
    // The product cell has no crafting state and no find button, so both calls do nothing.
    void SetCrafting() override {}
    void HandleFindButtonClick() override {}

private:
    CraftItemLook _look;
    std::string _count;
    Brask::Reactive::ReactiveProperty<bool> _hasEnough;
};

}  // namespace Tundralis::UI
