#pragma once

#include <string>

#include "items/ItemId.h"
#include "items/views/IEquipmentItemShowcaseViewModel.h"
#include "items/views/ItemViewSettings.h"

namespace Tundralis {

// Read once from the item's settings: name, showcase icon, background, the
// kind's icon and the level. An NPC weapon shows no level (its portrait is
// not part of its settings here); a dog cosmetic shows none either.
class EquipmentItemShowcaseViewModel : public IEquipmentItemShowcaseViewModel {
public:
    EquipmentItemShowcaseViewModel(const ItemViewSettings& settings, ItemId itemId, int level);

    const std::string& Name() const override { return _name; }
    const std::string& Icon() const override { return _icon; }
    const std::string& BackgroundIcon() const override { return _backgroundIcon; }
    const std::string& EquipmentTypeIcon() const override { return _equipmentTypeIcon; }
    int EquipmentLevel() const override { return _equipmentLevel; }
    bool IsNpcEquipment() const override { return _isNpcEquipment; }
    bool IsLevelVisible() const override { return _isLevelVisible; }
    const std::string& TargetNpcIcon() const override { return _targetNpcIcon; }
    void SetIsLevelVisible(bool visible) { _isLevelVisible = visible; }

private:
    std::string _name;
    std::string _icon;
    std::string _backgroundIcon;
    std::string _equipmentTypeIcon;
    int _equipmentLevel = 0;
    bool _isNpcEquipment = false;
    bool _isLevelVisible = false;
    std::string _targetNpcIcon;
};

// A dog skin's showcase: never a level.
class DogEquipmentItemShowcaseViewModel final : public EquipmentItemShowcaseViewModel {
public:
    DogEquipmentItemShowcaseViewModel(const ItemViewSettings& settings, ItemId itemId, int level)
        : EquipmentItemShowcaseViewModel(settings, itemId, level) {
        SetIsLevelVisible(false);
    }
};

}  // namespace Tundralis
