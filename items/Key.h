/*
 * Gives keys a class of their own while leaving all state and behaviour to Item, which receives
 * every constructor argument unchanged.
 */
#pragma once

#include <cstdint>

#include "items/Item.h"
#include "items/catalogue/KeySettings.h"

namespace Tundralis {

// A counted key.
class Key : public Item {
public:
    Key(const KeySettings& settings, std::int32_t amount, std::int64_t total, bool wasEverCollected, bool isNew)
        : Item(settings, amount, total, wasEverCollected, isNew) {}
};

}  // namespace Tundralis
