/*
 * Reads a task's two authored item lists through one helper, pair by pair in authored order. An
 * item listed twice stays two pairs, since nothing merges them.
 */
#include "tasks/core/TaskCompletionInventoryChanges.h"

#include <string_view>

#include <nlohmann/json.hpp>

#include "platform/core/FieldReader.h"

namespace Tundralis::Gameplay::Tasks {

namespace {

// Item ids are authored by number, as saves store them.
std::vector<ItemTypeAmountPair> ReadPairs(const Engine::FieldReader& fields, std::string_view field) {
    std::vector<ItemTypeAmountPair> pairs;
    const size_t count = fields.ArraySize(field);
    pairs.reserve(count);
    for (size_t i = 0; i < count; ++i) {
        const Engine::FieldReader pair = fields.Element(field, i);
        // Tested on the raw JSON so that the message can name the exact entry: the second one of
        // `_itemsToAdd` is reported as "_itemsToAdd[1]".
        if (!(*fields.Raw(field))[i].is_object())
            fields.Fail(std::string(field) + "[" + std::to_string(i) + "]", "expected an object");
        pairs.emplace_back(static_cast<ItemId>(pair.Int("_id")), pair.Int("_amount"));
    }
    return pairs;
}

}  // namespace

TaskCompletionInventoryChanges TaskCompletionInventoryChanges::Read(const Engine::FieldReader& fields) {
    return TaskCompletionInventoryChanges(ReadPairs(fields, "_itemsToAdd"), ReadPairs(fields, "_itemsToRemove"));
}

}  // namespace Tundralis::Gameplay::Tasks
