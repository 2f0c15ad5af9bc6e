#pragma once

#include <vector>

#include "crafting/idleloot/LootDeliveryContactSettings.h"
#include "framework/SerializableGuid.h"

namespace Tundralis {

// The loot-delivery contacts of the local settings (LootDeliverySettings
// implements it), in display order.
class ILootDeliveryContacts {
public:
    virtual ~ILootDeliveryContacts() = default;
    virtual const std::vector<LootDeliveryContactSettings>& Contacts() const = 0;
    // Null for an id without a contact.
    virtual const LootDeliveryContactSettings* Get(const SerializableGuid& deliverableId) const = 0;
};

}  // namespace Tundralis
