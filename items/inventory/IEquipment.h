#pragma once

#include <cstdint>
#include <string>

#include "items/IItem.h"
#include "items/IUpgradableItem.h"
#include "items/Rarity.h"
#include "items/inventory/EquipmentSlot.h"
#include "items/inventory/EquipmentType.h"

namespace Tundralis {

// An owned equipment piece: a unique instance with a GUID, a rarity, a
// level and a power level.
class IEquipment : public virtual IItem, public IUpgradableItem {
public:
    virtual const std::string& Guid() const = 0;
    virtual std::int32_t PowerLevel() const = 0;
    virtual bool IsNpcEquipment() const = 0;
    virtual Tundralis::Rarity Rarity() const = 0;
    virtual Tundralis::EquipmentType EquipmentType() const = 0;
    virtual EquipmentSlot Slot() const = 0;
    virtual void IncreasePowerLevel(std::int32_t powerGain) = 0;
};

}  // namespace Tundralis
