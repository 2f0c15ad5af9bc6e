/*
 * Holds the mutable state of one equipment instance (level and power level) beside its GUID and
 * rarity, which have no setters here. The two Increase methods change that state in memory only
 * and mark nothing for saving, so whoever calls them must also mark the item's id dirty.
 */
#pragma once

#include <cstdint>
#include <string>

#include "items/Item.h"
#include "items/inventory/IEquipment.h"

namespace Tundralis {

class EquipmentSettings;

// The base of every equipment class; the settings record is shared, never owned.
class Equipment : public Item, public IEquipment {
public:
    Equipment(std::string guid, Tundralis::Rarity rarity, const EquipmentSettings& itemSettings, std::int32_t level,
              std::int32_t powerLevel, bool isNew);

    const std::string& Guid() const override { return _guid; }
    std::int32_t PowerLevel() const override { return _powerLevel; }
    bool IsNpcEquipment() const override;
    Tundralis::Rarity Rarity() const override { return _rarity; }
    Tundralis::EquipmentType EquipmentType() const override;
    EquipmentSlot Slot() const override;
    void IncreasePowerLevel(std::int32_t powerGain) override { _powerLevel += powerGain; }
    std::int32_t Level() const override { return _level; }
    void IncreaseLevel() override { ++_level; }

    const EquipmentSettings& ItemSettings() const { return _itemSettings; }
    // "<id name> <rarity name> <level> <power> <GUID> True|False"
    std::string ToString() const;

private:
    std::string _guid;
    Tundralis::Rarity _rarity;
    std::int32_t _level;
    std::int32_t _powerLevel;
    // As a reference member it must outlive the instance, and it leaves the class without copy
    // assignment.
    const EquipmentSettings& _itemSettings;
};

}  // namespace Tundralis
