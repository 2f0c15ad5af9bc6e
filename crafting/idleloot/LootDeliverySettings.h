#pragma once

#include <string>
#include <unordered_map>
#include <vector>

#include "crafting/idleloot/ILootDeliveryContacts.h"
#include "framework/SerializableGuid.h"
#include "platform/assets/ScriptableObject.h"
#include "platform/core/ClassBase.h"

namespace Tundralis {

// The loot-delivery contacts in authored order, looked up by their source's
// GUID, and the look of their button on the NPC map. Fields: `_typeIcon`,
// `_typeBackgroundIcon`, `_buttonLabelText`, `_contacts` [{"deliverableId",
// "_name", "_picture", "_charPicture", "_locationName", "_locationIcon",
// "_taskToUnlock", "_persistentLootToAcquire"}]. A repeated id keeps its first
// contact (logged).
class LootDeliverySettings : public Engine::ScriptableObject, public ILootDeliveryContacts {
public:
    ENGINE_CLASS(LootDeliverySettings, ScriptableObject)
    void ReadFields(Engine::FieldReader& fields) override;

    const std::string& TypeIcon() const { return _typeIcon; }
    const std::string& TypeBackgroundIcon() const { return _typeBackgroundIcon; }
    const std::string& ButtonLabelText() const { return _buttonLabelText; }
    const std::vector<LootDeliveryContactSettings>& Contacts() const override { return _contacts; }
    const LootDeliveryContactSettings* Get(const SerializableGuid& id) const override;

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
