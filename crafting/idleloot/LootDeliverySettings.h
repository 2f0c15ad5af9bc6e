#pragma once

#include <string>
#include <unordered_map>
#include <vector>

#include "framework/SerializableGuid.h"
#include "items/ItemId.h"
#include "platform/assets/ScriptableObject.h"
#include "platform/core/ClassBase.h"

namespace Tundralis {

// One delivery source's contact: its portrait and name on the NPC map, its
// picture on the compact badge, its place on the scavenge map, the story task
// after which the map lists it and the loot its location always offers.
struct LootDeliveryContactSettings {
    SerializableGuid deliverableId;
    std::string _name;
    std::string _picture;
    std::string _charPicture;
    std::string _locationName;
    std::string _locationIcon;
    const Engine::ScriptableObject* _taskToUnlock = nullptr;  // a story task asset
    std::vector<ItemId> _persistentLootToAcquire;
};

// The loot-delivery contacts in authored order, looked up by their source's
// GUID, and the look of their button on the NPC map. A repeated id keeps its
// first contact (logged).
class LootDeliverySettings : public Engine::ScriptableObject {
public:
    ENGINE_CLASS(LootDeliverySettings, ScriptableObject)
    void ReadFields(Engine::FieldReader& fields) override;

    const std::string& TypeIcon() const { return _typeIcon; }
    const std::string& TypeBackgroundIcon() const { return _typeBackgroundIcon; }
    const std::string& ButtonLabelText() const { return _buttonLabelText; }
    const std::vector<LootDeliveryContactSettings>& Contacts() const { return _contacts; }
    // Null when no contact has that id.
    const LootDeliveryContactSettings* Get(const SerializableGuid& id) const;

    // For settings made in code.
    void SetButton(std::string typeIcon, std::string typeBackgroundIcon, std::string buttonLabelText);
    void SetContacts(std::vector<LootDeliveryContactSettings> contacts);

private:
    void RebuildLookup();

    std::string _typeIcon;
    std::string _typeBackgroundIcon;
    std::string _buttonLabelText;
    std::vector<LootDeliveryContactSettings> _contacts;
    std::unordered_map<SerializableGuid, size_t> _byId;
};

}  // namespace Tundralis
