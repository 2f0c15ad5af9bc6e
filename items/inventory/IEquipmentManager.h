#pragma once

namespace Tundralis {

class IItem;

// What the inventory asks of the equipment manager.
class IEquipmentManager {
public:
    virtual ~IEquipmentManager() = default;
    virtual void SetSeen(IItem& equipment) = 0;
    virtual void SetSeenAll() = 0;
};

}  // namespace Tundralis
