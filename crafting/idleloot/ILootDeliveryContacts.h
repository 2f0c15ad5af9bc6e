#pragma once

#include <string>
#include <vector>

#include "framework/SerializableGuid.h"
#include "items/ItemId.h"

namespace Tundralis::Gameplay::Tasks {
class TaskSettings;
}

namespace Tundralis {

// One loot-delivery contact (an NPC who brings loot) as the maps list it.
struct LootDeliveryContact {
    SerializableGuid deliverableId;
    std::string locationIcon;
    std::string locationName;
    std::string picture;
    const Gameplay::Tasks::TaskSettings* taskToUnlock = nullptr;
    std::vector<ItemId> persistentLootToAcquire;
};

// The loot-delivery contacts of the local settings (the LootDeliverySettings
// asset will implement it), in display order.
class ILootDeliveryContacts {
public:
    virtual ~ILootDeliveryContacts() = default;
    virtual const std::vector<LootDeliveryContact>& Contacts() const = 0;
    // Null for an id without a contact.
    virtual const LootDeliveryContact* Get(const SerializableGuid& deliverableId) const = 0;
};

}  // namespace Tundralis
