/*
 * Ties a counted item to StoryItemSettings through its constructor and hands all the counts on to
 * Item, adding nothing of its own.
 */
#pragma once

#include <cstdint>

#include "items/Item.h"
#include "items/catalogue/StoryItemSettings.h"

namespace Tundralis {

// A counted story item.
class StoryItem : public Item {
public:
    StoryItem(const StoryItemSettings& settings, std::int32_t amount, std::int64_t total, bool wasEverCollected, bool isNew)
        : Item(settings, amount, total, wasEverCollected, isNew) {}
};

}  // namespace Tundralis
