/*
 * Turns authored fields into the contact list and keeps a map from id to list position beside it.
 * Both ways in, ReadFields for assets and SetContacts for settings made in code, end in
 * SetContacts, which replaces the list and rebuilds the map, so Get does not meet a position from
 * an earlier list.
 */
#include "crafting/idleloot/LootDeliverySettings.h"

#include <utility>

#include "framework/BraskLogger.h"
#include "platform/core/FieldReader.h"

namespace Tundralis {

void LootDeliverySettings::ReadFields(Engine::FieldReader& fields) {
    _typeIcon = fields.String("_typeIcon");
    _typeBackgroundIcon = fields.String("_typeBackgroundIcon");
    _buttonLabelText = fields.String("_buttonLabelText");
    std::vector<LootDeliveryContactSettings> contacts;
    for (size_t i = 0, n = fields.ArraySize("_contacts"); i < n; ++i) {
        const Engine::FieldReader entry = fields.Element("_contacts", i);
        LootDeliveryContactSettings contact;
        contact.deliverableId = SerializableGuid::FromString(entry.String("deliverableId"));
        contact.SetName(entry.String("_name"));
        contact.SetPicture(entry.String("_picture"));
        contact.SetCharPicture(entry.String("_charPicture"));
        contact.SetLocation(entry.String("_locationName"), entry.String("_locationIcon"));
        Engine::ScriptableObject* task = nullptr;
        ReadAsset(entry, "_taskToUnlock", task);
        contact.SetTaskToUnlock(task);
        // An unknown name costs only that item: of three names with the second unknown, the
        // contact gets the first and third in their order.
        std::vector<ItemId> loot;
        for (const std::string& name : entry.Strings("_persistentLootToAcquire")) {
            ItemId item = ItemId::Undefined;
            if (TryParseItemId(name, item))
                loot.push_back(item);
            else
                Brask::BraskLogger::LogError("Loot delivery settings name no item '" + name + "'; it is left out");
        }
        contact.SetPersistentLootToAcquire(std::move(loot));
        contacts.push_back(std::move(contact));
    }
    SetContacts(std::move(contacts));
}

void LootDeliverySettings::SetButton(std::string typeIcon, std::string typeBackgroundIcon, std::string buttonLabelText) {
    _typeIcon = std::move(typeIcon);
    _typeBackgroundIcon = std::move(typeBackgroundIcon);
    _buttonLabelText = std::move(buttonLabelText);
}

void LootDeliverySettings::SetContacts(std::vector<LootDeliveryContactSettings> contacts) {
    _contacts = std::move(contacts);
    RebuildLookup();
}

// An id already in the map is left alone by `emplace`. With the ids A, B, A the map holds A at 0
// and B at 1; the third contact stays in the list, but Get(A) answers the first.
void LootDeliverySettings::RebuildLookup() {
    _byId.clear();
    for (size_t i = 0; i < _contacts.size(); ++i)
        if (!_byId.emplace(_contacts[i].deliverableId, i).second)
            Brask::BraskLogger::LogError("Loot delivery settings list the contact " + _contacts[i].deliverableId.ToString() +
                                         " twice; the first is kept");
}

// The pointer leads into the contact vector, so it holds only until SetContacts or ReadFields
// replaces the list; an unknown id gives null.
const LootDeliveryContactSettings* LootDeliverySettings::Get(const SerializableGuid& id) const {
    auto found = _byId.find(id);
    return found == _byId.end() ? nullptr : &_contacts[found->second];
}

}  // namespace Tundralis
