#include "crafting/idleloot/LootDeliveryGeneratorModelData.h"

#include <exception>

#include "crafting/idleloot/SavedJson.h"

namespace Tundralis {

namespace {
constexpr std::string_view Key = "LootDeliveryGenerations";
}

std::string LootDeliveryGeneratorModelData::ToJson() const {
    nlohmann::ordered_json list = nlohmann::ordered_json::array();
    for (const auto& entry : _generations) {
        const LootDeliveryGenerationSerializable& record = entry.second;
        nlohmann::ordered_json items = nlohmann::ordered_json::array();
        for (const ItemTypeAmountPair& pair : record.ItemsToGenerate()) {
            nlohmann::ordered_json item = nlohmann::ordered_json::object();
            item["_id"] = static_cast<int>(pair.Id());
            item["_amount"] = pair.Amount();
            items.push_back(std::move(item));
        }
        nlohmann::ordered_json source = nlohmann::ordered_json::object();
        source["Value"] = record.SourceId.Value.value_or(std::string());
        nlohmann::ordered_json object = nlohmann::ordered_json::object();
        object["SourceId"] = std::move(source);
        object["StartTime"] = record.StartTime;
        object["IsStarted"] = record.IsStarted;
        object["IsClaimed"] = record.IsClaimed;
        object["_doneTime"] = record.DoneTime();
        object["_isDone"] = record.IsDone();
        object["_itemsToGenerate"] = std::move(items);
        list.push_back(std::move(object));
    }
    nlohmann::ordered_json wrapper = nlohmann::ordered_json::object();
    wrapper["Generations"] = std::move(list);
    return wrapper.dump();
}

void LootDeliveryGeneratorModelData::ReadJson(const std::string& text) {
    _generations.clear();
    if (text.empty()) return;
    nlohmann::json document;
    if (!SavedJson::Parse(text, Key, document)) return;
    if (!document.is_object() || !document.contains("Generations")) return;  // a text without the list is empty
    const nlohmann::json& list = document["Generations"];
    if (!list.is_array()) {
        SavedJson::LogUnreadable(Key, "'Generations' is no list");
        return;
    }
    for (std::size_t i = 0; i < list.size(); ++i) {
        try {
            const nlohmann::json& entry = list[i];
            const nlohmann::json& value = SavedJson::Member(SavedJson::Member(entry, "SourceId"), "Value");
            if (!value.is_string()) throw SavedJson::Fault("'SourceId' is no text");
            SerializableGuid source(value.get<std::string>());
            std::vector<ItemTypeAmountPair> items;
            for (const nlohmann::json& item : SavedJson::ArrayMember(entry, "_itemsToGenerate"))
                items.emplace_back(SavedJson::EnumMember<ItemId>(item, "_id"), SavedJson::IntMember(item, "_amount"));
            LootDeliveryGenerationSerializable record;
            record.SourceId = source;
            record.StartTime = SavedJson::Int64Member(entry, "StartTime");
            record.IsStarted = SavedJson::BoolMember(entry, "IsStarted");
            record.IsClaimed = SavedJson::BoolMember(entry, "IsClaimed");
            record.SetDoneTime(SavedJson::Int64Member(entry, "_doneTime"));
            record.SetDone(SavedJson::BoolMember(entry, "_isDone"));
            record.SetItems(std::move(items));
            if (source.IsEmpty()) continue;
            _generations.insert_or_assign(source, std::move(record));
        } catch (const std::exception& error) {
            SavedJson::LogSkipped(Key, i, error.what());
        }
    }
}

void LootDeliveryGeneratorModelData::ProvideUpdates() {
    AddUpdate(Brask::SimpleDataKey::LootDeliveryGenerations, Brask::DataValue(ToJson()));
}

void LootDeliveryGeneratorModelData::OnDataLoaded(const Brask::IModelDataUpdates& data) {
    ReadJson(data.GetString(Brask::SimpleDataKey::LootDeliveryGenerations, std::string(), false));
}

}  // namespace Tundralis
