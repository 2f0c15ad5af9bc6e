#pragma once

#include <cstdint>
#include <string>

#include "items/IItem.h"
#include "items/inventory/GunComponentSlot.h"

namespace Tundralis {

// An owned gun component: a unique instance with a GUID, a level and a power level.
class IGunComponent : public virtual IItem {
public:
    virtual const std::string& Guid() const = 0;
    virtual std::int32_t Level() const = 0;
    virtual std::int32_t PowerLevel() const = 0;
    virtual GunComponentSlot Slot() const = 0;
    virtual void IncreaseLevel() = 0;
    virtual void IncreasePowerLevel(std::int32_t powerGain) = 0;
};

}  // namespace Tundralis
