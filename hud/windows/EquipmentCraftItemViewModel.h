/*
 * Presents a crafted piece of equipment through the same interface as the other craft cells. The
 * values are set at construction, and the string and showcase getters return references to
 * members, so those are valid only as long as this object lives. The parts of the general cell
 * interface that do not apply here answer with an empty string or do nothing.
 */
#pragma once

#include <memory>
#include <string>

#include "framework/reactive/ReactiveProperty.h"
#include "hud/windows/IEquipmentCraftItemViewModel.h"
#include "items/ItemId.h"
#include "items/inventory/CombatStat.h"
#include "items/views/EquipmentItemShowcaseViewModel.h"
#include "items/views/ItemViewSettings.h"

namespace Tundralis::UI {

// The equipment product of a craft: a showcase of the item at the level and
// the stat gain; no name, icon or count of its own, never enough.
class EquipmentCraftItemViewModel final : public IEquipmentCraftItemViewModel {
public:
    EquipmentCraftItemViewModel(const ItemViewSettings& settings, ItemId item, int level, int gain, CombatStat stat);

    const std::string& Name() const override { return _none; }
    const std::string& Icon() const override { return _none; }
    const std::string& TierIcon() const override { return _none; }
    const std::string& Count() const override { return _none; }
    // Nothing in this class sets the property, so it keeps its initial value and SetCrafting has
    // nothing to lower.
    Brask::Reactive::IReactiveProperty<bool>* HasEnough() override { return &_hasEnough; }
    void SetCrafting() override {}
    void HandleFindButtonClick() override {}

    const IEquipmentItemShowcaseViewModel& EquipmentItemShowcaseViewModel() const override { return _showcase; }
    int CombatStatGain() const override { return _gain; }
    const std::string& CombatStatUnit() const override { return _unit; }
    const std::string& CombatStatIcon() const override { return _icon; }

    ItemId Item() const { return _item; }
    // The level is not stored a second time; the showcase holds the one copy.
    int Level() const { return _showcase.EquipmentLevel(); }
    CombatStat Stat() const { return _stat; }

private:
    ItemId _item;
    // Qualified because the getter of the same name hides the type inside this class.
    Tundralis::EquipmentItemShowcaseViewModel _showcase;
    int _gain;
    CombatStat _stat;
    std::string _unit;
    std::string _icon;
    // Backs the four string getters above, which return references and so need a string that
    // outlives the call.
    std::string _none;
    Brask::Reactive::ReactiveProperty<bool> _hasEnough;
};

}  // namespace Tundralis::UI
