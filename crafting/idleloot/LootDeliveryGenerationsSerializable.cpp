/*
 * Writes the delivery records as compact JSON and reads them back. AppendJson puts the text
 * together by hand in a fixed order, while ReadJson parses it and builds one record per entry from
 * checked fields. The field names stand in both methods and have to stay the same in both.
 */
#include "crafting/idleloot/LootDeliveryGenerationsSerializable.h"

#include <exception>

#include "crafting/idleloot/SavedJson.h"
#include "platform/core/JsonText.h"

namespace Tundralis {

void LootDeliveryGenerationsSerializable::AppendJson(std::string& out) const {
    using Engine::JsonText;
    out += "{\"Generations\":[";
    bool first = true;
    for (const LootDeliveryGenerationSerializable& record : Generations) {
        out += first ? "{\"SourceId\":{\"Value\":" : ",{\"SourceId\":{\"Value\":";
        first = false;
        // An id without a value is still written as a text, because ReadJson rejects an entry
        // whose Value is no string.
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
            // Items are saved by their enum number, so renumbering ItemId would change what
            // existing saves contain.
            JsonText::AppendInteger(out, static_cast<int>(pair.Id()));
            out += ",\"_amount\":";
            JsonText::AppendInteger(out, pair.Amount());
            out += '}';
        }
        out += "]}";
    }
    out += "]}";
}

void LootDeliveryGenerationsSerializable::ReadJson(const std::string& text, std::string_view key) {
    // Cleared before any check, so each early return leaves an empty list and not the previous
    // records.
    Generations.clear();
    if (text.empty()) return;
    nlohmann::json document;
    if (!SavedJson::Parse(text, key, document)) return;
    if (!document.is_object() || !document.contains("Generations")) return;  // a text without the list is empty
    const nlohmann::json& list = document["Generations"];
    if (!list.is_array()) {
        SavedJson::LogUnreadable(key, "'Generations' is no list");
        return;
    }
    for (std::size_t i = 0; i < list.size(); ++i) {
        // A fault costs one entry only: if the third of five is broken, index 2 is logged and the
        // other four are kept.
        try {
            const nlohmann::json& entry = list[i];
            const nlohmann::json& value = SavedJson::Member(SavedJson::Member(entry, "SourceId"), "Value");
            if (!value.is_string()) throw SavedJson::Fault("'SourceId' is no text");
            std::vector<ItemTypeAmountPair> items;
            for (const nlohmann::json& item : SavedJson::ArrayMember(entry, "_itemsToGenerate"))
                items.emplace_back(SavedJson::EnumMember<ItemId>(item, "_id"), SavedJson::IntMember(item, "_amount"));
            LootDeliveryGenerationSerializable record;
            record.SourceId = SerializableGuid(value.get<std::string>());
            record.StartTime = SavedJson::Int64Member(entry, "StartTime");
            record.IsStarted = SavedJson::BoolMember(entry, "IsStarted");
            record.IsClaimed = SavedJson::BoolMember(entry, "IsClaimed");
            record.SetDoneTime(SavedJson::Int64Member(entry, "_doneTime"));
            record.SetDone(SavedJson::BoolMember(entry, "_isDone"));
            // Start would not do here: it resets the claimed and done flags just read and filters
            // the items. The record joins the list last, so a throw midway leaves no half-filled
            // record behind.
            record.SetItems(std::move(items));
            Generations.push_back(std::move(record));
        } catch (const std::exception& error) {
            SavedJson::LogSkipped(key, i, error.what());
        }
    }
}

}  // namespace Tundralis
