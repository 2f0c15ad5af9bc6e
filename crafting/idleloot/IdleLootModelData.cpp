#include "crafting/idleloot/IdleLootModelData.h"

#include <exception>

#include "crafting/idleloot/SavedJson.h"

namespace Tundralis {

namespace {
constexpr std::string_view Key = "IdleLootGeneratorGroups";
}

std::string IdleLootModelData::ToJson() const {
    nlohmann::ordered_json list = nlohmann::ordered_json::array();
    for (const auto& entry : _generatorGroups) {
        nlohmann::ordered_json record = nlohmann::ordered_json::object();
        record["_id"] = static_cast<int>(entry.second.Id());
        record["_doneTime"] = entry.second.DoneTime();
        record["_isClaimed"] = entry.second.IsClaimed();
        list.push_back(std::move(record));
    }
    nlohmann::ordered_json wrapper = nlohmann::ordered_json::object();
    wrapper["_generatorGroups"] = std::move(list);
    return wrapper.dump();
}

void IdleLootModelData::ReadJson(const std::string& text) {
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
            if (_generatorGroups.contains(id)) throw SavedJson::Fault("group " + std::string(Brask::EnumName(id)) + " is listed again");
            _generatorGroups.insert(id, record);
        } catch (const std::exception& error) {
            SavedJson::LogSkipped(Key, i, error.what());
        }
    }
}

void IdleLootModelData::ProvideUpdates() { AddUpdate(Brask::SimpleDataKey::IdleLootGeneratorGroups, Brask::DataValue(ToJson())); }

void IdleLootModelData::OnDataLoaded(const Brask::IModelDataUpdates& data) {
    ReadJson(data.GetString(Brask::SimpleDataKey::IdleLootGeneratorGroups, std::string(), false));
}

}  // namespace Tundralis
