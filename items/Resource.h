/*
 * Gives resources their own class over Item by accepting only ResourceSettings at construction; it
 * adds no state or behaviour to the base.
 */
#pragma once

#include <cstdint>

#include "items/Item.h"
#include "items/catalogue/ResourceSettings.h"

namespace Tundralis {

// A counted resource.
class Resource : public Item {
public:
    Resource(const ResourceSettings& settings, std::int32_t amount, std::int64_t total, bool wasEverCollected, bool isNew)
        : Item(settings, amount, total, wasEverCollected, isNew) {}
};

}  // namespace Tundralis
