/*
 * Passes its settings and counters straight to Item and adds no state, so every read and change
 * goes through the base.
 */
#pragma once

#include <cstdint>

#include "items/Item.h"
#include "items/catalogue/BlueprintItemSettings.h"

namespace Tundralis {

// A counted blueprint.
class BlueprintItem : public Item {
public:
    BlueprintItem(const BlueprintItemSettings& settings, std::int32_t amount, std::int64_t total, bool wasEverCollected, bool isNew)
        : Item(settings, amount, total, wasEverCollected, isNew) {}
};

}  // namespace Tundralis
