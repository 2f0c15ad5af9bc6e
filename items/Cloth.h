/*
 * Hands its settings and counters to Resource unchanged and stores nothing itself, so its amounts
 * and flags are the ones the base keeps.
 */
#pragma once

#include <cstdint>

#include "items/Resource.h"
#include "items/catalogue/ClothSettings.h"

namespace Tundralis {

// A counted cloth resource.
class Cloth : public Resource {
public:
    Cloth(const ClothSettings& settings, std::int32_t amount, std::int64_t total, bool wasEverCollected, bool isNew)
        : Resource(settings, amount, total, wasEverCollected, isNew) {}
};

}  // namespace Tundralis
