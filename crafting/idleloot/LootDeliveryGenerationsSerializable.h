#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "crafting/idleloot/LootDeliveryGenerationSerializable.h"

namespace Tundralis {

// The loot-delivery group's saved value: every source's record in table order,
// {"Generations":[{"SourceId":{"Value":"..."},"StartTime":...,"IsStarted":...,"IsClaimed":...,
//   "_doneTime":...,"_isDone":...,"_itemsToGenerate":[{"_id":...,"_amount":...}]},...]}.
struct LootDeliveryGenerationsSerializable {
    std::vector<LootDeliveryGenerationSerializable> Generations;

    // Compact, appended to `out` (a broken UTF-8 byte of an id is written as U+FFFD).
    void AppendJson(std::string& out) const;
    // Replaces the list with the records of `text`: an empty text or one
    // without the list is empty; an unreadable text is logged naming `key` and
    // read as empty; an unreadable entry is logged and skipped.
    void ReadJson(const std::string& text, std::string_view key);
};

}  // namespace Tundralis
