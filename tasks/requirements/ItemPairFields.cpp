/*
 * Turns the JSON of task assets into item ids and item-amount pairs. ReadPairs walks the array in
 * order and uses ReadItemId for each id, so both accept the same spellings.
 */
#include "tasks/requirements/ItemPairFields.h"

#include <nlohmann/json.hpp>
#include <string>

#include "platform/core/FieldReader.h"

namespace Tundralis::Gameplay::Tasks {

ItemId ItemPairFields::ReadItemId(const Engine::FieldReader& fields, std::string_view field) {
    const nlohmann::json* raw = fields.Raw(field);
    // An absent field and an explicit null both give Undefined and are not reported as failures.
    if (raw == nullptr || raw->is_null()) return ItemId::Undefined;
    if (raw->is_string()) {
        const std::string text = raw->get<std::string>();
        ItemId id{};
        if (!TryParseItemId(text, id)) fields.Fail(field, "'" + text + "' is no ItemId");
        return id;
    }
    return static_cast<ItemId>(fields.Int(field));
}

std::vector<ItemTypeAmountPair> ItemPairFields::ReadPairs(const Engine::FieldReader& fields, std::string_view field) {
    std::vector<ItemTypeAmountPair> pairs;
    const size_t count = fields.ArraySize(field);
    pairs.reserve(count);
    for (size_t i = 0; i < count; ++i) {
        // Checked before the element is opened, so that the failure names the exact entry, such as
        // "_items[2]" for the third one of a field "_items".
        if (!(*fields.Raw(field))[i].is_object())
            fields.Fail(std::string(field) + "[" + std::to_string(i) + "]", "expected an object");
        const Engine::FieldReader pair = fields.Element(field, i);
        pairs.emplace_back(ReadItemId(pair, "_id"), pair.Int("_amount"));
    }
    return pairs;
}

}  // namespace Tundralis::Gameplay::Tasks
