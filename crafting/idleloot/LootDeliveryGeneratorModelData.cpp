#include "crafting/idleloot/LootDeliveryGeneratorModelData.h"

#include <exception>

#include "crafting/idleloot/SavedJson.h"
#include "framework/save/DataKeysHelper.h"
#include "platform/core/JsonText.h"

namespace Tundralis {

namespace {
constexpr std::string_view Key = "LootDeliveryGenerations";
}

std::string LootDeliveryGeneratorModelData::ToJson() const {
    std::string text;
    AppendJson(text);
    return text;
}

void LootDeliveryGeneratorModelData::AppendJson(std::string& out) const {
    using Engine::JsonText;
    out += "{\"Generations\":[";
    bool first = true;
    for (const auto& entry : _generations) {
        const LootDeliveryGenerationSerializable& record = entry.second;
        out += first ? "{\"SourceId\":{\"Value\":" : ",{\"SourceId\":{\"Value\":";
        first = false;
        JsonText::AppendString(out, record.SourceId.Value ? std::string_view(*record.SourceId.Value) : std::string_view(),
                               JsonText::BrokenUtf8::PerSequence);
        out += "},\"StartTime\":";
        JsonText::AppendInteger(out, record.StartTime);
        out += record.IsStarted ? ",\"IsStarted\":true" : ",\"IsStarted\":false";
        out += record.IsClaimed ? ",\"IsClaimed\":true" : ",\"IsClaimed\":false";
        out += ",\"_doneTime\":";
        JsonText::AppendInteger(out, record.DoneTime());
        out += record.IsDone() ? ",\"_isDone\":true" : ",\"_isDone\":false";
        out += ",\"_itemsToGenerate\":[";
        bool firstItem = true;
        for (const ItemTypeAmountPair& pair : record.ItemsToGenerate()) {
            out += firstItem ? "{\"_id\":" : ",{\"_id\":";
            firstItem = false;
            JsonText::AppendInteger(out, static_cast<int>(pair.Id()));
            out += ",\"_amount\":";
            JsonText::AppendInteger(out, pair.Amount());
            out += '}';
        }
        out += "]}";
    }
    out += "]}";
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
    _savedText.clear();
    AppendJson(_savedText);
    AddTextUpdate(Brask::DataKeysHelper::SimpleKeyToString(Brask::SimpleDataKey::LootDeliveryGenerations), _savedText,
                  false);
}

void LootDeliveryGeneratorModelData::OnDataLoaded(const Brask::IModelDataUpdates& data) {
    ReadJson(data.GetString(Brask::SimpleDataKey::LootDeliveryGenerations, std::string(), false));
}

}  // namespace Tundralis
