/*
 * Keeps the delivery records in a table keyed by source and converts it to and from the saved
 * text. Saving copies the table into a flat list that writes the JSON; loading parses such a list
 * and fills the table from it. ProvideUpdates works in two members that persist between saves,
 * while ToJson uses locals and so can stay const.
 */
#include "crafting/idleloot/LootDeliveryGeneratorModelData.h"

#include "framework/save/DataKeysHelper.h"

namespace Tundralis {

namespace {
constexpr std::string_view LootDeliveryGenerationsKey = "LootDeliveryGenerations";
}

std::string LootDeliveryGeneratorModelData::ToJson() const {
    LootDeliveryGenerationsSerializable saved;
    std::string text;
    AppendJson(saved, text);
    return text;
}

void LootDeliveryGeneratorModelData::AppendJson(LootDeliveryGenerationsSerializable& saved, std::string& out) const {
    // Assigned in place: an unchanged table reuses the records' storage.
    saved.Generations.resize(_generations.size());
    std::size_t at = 0;
    for (const auto& entry : _generations) saved.Generations[at++] = entry.second;
    saved.AppendJson(out);
}

void LootDeliveryGeneratorModelData::ReadJson(const std::string& text) {
    _generations.clear();
    LootDeliveryGenerationsSerializable saved;
    saved.ReadJson(text, LootDeliveryGenerationsKey);
    for (LootDeliveryGenerationSerializable& record : saved.Generations) {
        // A record without an id could not be found by any source, so it is dropped.
        if (record.SourceId.IsEmpty()) continue;
        // The key is copied out first because the record is moved into the table in the same call.
        // If two entries share an id, the later one wins.
        SerializableGuid source = record.SourceId;
        _generations.insert_or_assign(std::move(source), std::move(record));
    }
}

void LootDeliveryGeneratorModelData::ProvideUpdates() {
    _savedText.clear();
    AppendJson(_saved, _savedText);
    AddTextUpdate(Brask::DataKeysHelper::SimpleKeyToString(Brask::SimpleDataKey::LootDeliveryGenerations), _savedText,
                  false);
}

void LootDeliveryGeneratorModelData::OnDataLoaded(const Brask::IModelDataUpdates& data) {
    ReadJson(data.GetString(Brask::SimpleDataKey::LootDeliveryGenerations, std::string(), false));
}

}  // namespace Tundralis
