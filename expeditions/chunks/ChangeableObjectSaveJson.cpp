/*
 * Maps one state-changeable object's record to a JSON object and back, with its applied items as a
 * nested array. The key names of the two functions must stay equal, since callers in more than one
 * save format rely on this pair.
 */
#include "expeditions/chunks/ChangeableObjectSaveJson.h"

#include "expeditions/goals/SavedJson.h"

namespace Tundralis::Gameplay {

using Json = nlohmann::ordered_json;

Json WriteChangeableObjectSave(const ChangeableObjectSaveData& record) {
    Json items = Json::array();
    // Item ids are written as plain integers, so renumbering ItemId values would change what
    // existing saves mean.
    for (const ItemTypeAmountPair& pair : record.AppliedItems)
        items.push_back({{"_id", static_cast<int>(pair.Id())}, {"_amount", pair.Amount()}});
    return {{"Id", SerializableGuid(record.Id)},
            {"CurrentStateIndex", record.CurrentStateIndex},
            {"AppliedItems", std::move(items)},
            {"UpgradeDoneTime", record.UpgradeDoneTime},
            {"UpgradeProcessDone", record.UpgradeProcessDone}};
}

ChangeableObjectSaveData ReadChangeableObjectSave(const Json& entry) {
    SavedJson::Object(entry, "a state-changeable object record");
    ChangeableObjectSaveData record;
    SerializableGuid id;
    SavedJson::Guid(entry, "Id", id);
    // The record keeps its id as a plain string while the JSON form goes through SerializableGuid;
    // a GUID without a value becomes an empty string.
    record.Id = id.Value.value_or(std::string());
    std::int32_t state = 0;
    SavedJson::Int(entry, "CurrentStateIndex", state);
    record.CurrentStateIndex = state;
    if (const Json* items = SavedJson::Array(entry, "AppliedItems"))
        for (const Json& item : *items) {
            SavedJson::Object(item, "an applied item");
            // Declared inside the loop so that each item starts at 0 and takes nothing from the
            // one before.
            std::int32_t itemId = 0;
            std::int32_t amount = 0;
            SavedJson::Int(item, "_id", itemId);
            SavedJson::Int(item, "_amount", amount);
            record.AppliedItems.emplace_back(static_cast<ItemId>(itemId), amount);
        }
    SavedJson::Long(entry, "UpgradeDoneTime", record.UpgradeDoneTime);
    SavedJson::Bool(entry, "UpgradeProcessDone", record.UpgradeProcessDone);
    return record;
}

}  // namespace Tundralis::Gameplay
