/*
 * Virtual inheritance lets a class combine this with Item and still hold one IItem.
 */
#pragma once

#include "items/IItem.h"
#include "items/inventory/EquipmentSlot.h"

namespace Tundralis {

class IDraft : public virtual IItem {
public:
    virtual EquipmentSlot GetEquipmentSlot() const = 0;
};

}  // namespace Tundralis
