#pragma once

#include <string>

#include "items/ItemId.h"

namespace Tundralis {

class IItem;

// How a grant makes a new equipment piece: the equipment manager creates one
// instance of the id, announces it with the source and, when asked, equips it.
class IEquipmentCreator {
public:
    virtual ~IEquipmentCreator() = default;

    // The new instance; null when it could not be made.
    virtual IItem* CreateNewEquipment(const std::string& source, ItemId id, bool autoEquip) = 0;
};

}  // namespace Tundralis
