/*
 * Writes the table of group records as one JSON text for a save and rebuilds the table from such a
 * text on load. Saving runs from ProvideUpdates through AppendJson, loading from OnDataLoaded
 * through ReadJson, so both directions must agree on the member names and on the data key. The
 * string Key is a separate thing: it is what the parsing and logging calls are given.
 */
#include "crafting/idleloot/IdleLootModelData.h"

#include <exception>

#include "crafting/idleloot/SavedJson.h"
#include "framework/save/DataKeysHelper.h"
#include "platform/core/JsonText.h"

namespace Tundralis {

namespace {
constexpr std::string_view Key = "IdleLootGeneratorGroups";
}

std::string IdleLootModelData::ToJson() const {
    std::string text;
    AppendJson(text);
    return text;
}

void IdleLootModelData::AppendJson(std::string& out) const {
    out += "{\"_generatorGroups\":[";
    bool first = true;
    // The comma goes in front of an entry, not behind it, so the last one needs no special case.
    // Two records give [{...},{...}] and an empty table gives [].
    for (const auto& entry : _generatorGroups) {
        out += first ? "{\"_id\":" : ",{\"_id\":";
        first = false;
        // The enum's number is saved, so renumbering the group ids would change what existing
        // saves mean.
        Engine::JsonText::AppendInteger(out, static_cast<int>(entry.second.Id()));
        out += ",\"_doneTime\":";
        Engine::JsonText::AppendInteger(out, entry.second.DoneTime());
        out += entry.second.IsClaimed() ? ",\"_isClaimed\":true}" : ",\"_isClaimed\":false}";
    }
    out += "]}";
}

void IdleLootModelData::ReadJson(const std::string& text) {
    // Clearing comes before the early returns, so an empty or unreadable text leaves an empty
    // table instead of the groups held before.
    _generatorGroups.clear();
    if (text.empty()) return;
    nlohmann::json document;
    if (!SavedJson::Parse(text, Key, document)) return;
    const nlohmann::json* list = nullptr;
    try {
        list = &SavedJson::ArrayMember(document, "_generatorGroups");
    } catch (const std::exception& error) {
        SavedJson::LogUnreadable(Key, error.what());
        return;
    }
    for (std::size_t i = 0; i < list->size(); ++i) {
        try {
            const nlohmann::json& entry = (*list)[i];
            const auto id = SavedJson::EnumMember<IdleLootGeneratorGroupId>(entry, "_id");
            IdleLootGeneratorsGroupSerializable record(id, SavedJson::Int64Member(entry, "_doneTime"));
            record.SetClaimed(SavedJson::BoolMember(entry, "_isClaimed"));
            // Throwing hands a repeat to the catch below, like any other bad entry. The insert
            // comes last, so a failed read leaves no half-filled record.
            if (_generatorGroups.contains(id)) throw SavedJson::Fault("group " + std::string(Brask::EnumName(id)) + " is listed again");
            _generatorGroups.insert(id, record);
        } catch (const std::exception& error) {
            SavedJson::LogSkipped(Key, i, error.what());
        }
    }
}

void IdleLootModelData::ProvideUpdates() {
    // AppendJson only adds to the text, so without this the previous save's JSON would stay in
    // front.
    _savedText.clear();
    AppendJson(_savedText);
    AddTextUpdate(Brask::DataKeysHelper::SimpleKeyToString(Brask::SimpleDataKey::IdleLootGeneratorGroups), _savedText,
                  false);
}

void IdleLootModelData::OnDataLoaded(const Brask::IModelDataUpdates& data) {
    ReadJson(data.GetString(Brask::SimpleDataKey::IdleLootGeneratorGroups, std::string(), false));
}

}  // namespace Tundralis
