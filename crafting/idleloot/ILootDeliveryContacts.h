#pragma once

#include <string>
#include <vector>

#include "framework/SerializableGuid.h"
#include "items/ItemId.h"

namespace Engine {
class ScriptableObject;
}

namespace Tundralis {

// One loot-delivery contact (an NPC who brings loot) as the maps list it: its
// name and portrait on the NPC map, its picture on the compact badge, its
// place on the scavenge map, the story task after which the maps list it (a
// story task asset) and the loot its location always offers.
struct LootDeliveryContact {
    SerializableGuid deliverableId;
    std::string locationIcon;
    std::string locationName;
    std::string picture;
    const Engine::ScriptableObject* taskToUnlock = nullptr;
    std::vector<ItemId> persistentLootToAcquire;
    std::string name;
    std::string charPicture;
};

// The loot-delivery contacts of the local settings (LootDeliverySettings
// implements it), in display order.
class ILootDeliveryContacts {
public:
    virtual ~ILootDeliveryContacts() = default;
    virtual const std::vector<LootDeliveryContact>& Contacts() const = 0;
    // Null for an id without a contact.
    virtual const LootDeliveryContact* Get(const SerializableGuid& deliverableId) const = 0;
};

}  // namespace Tundralis
