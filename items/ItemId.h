#pragma once

#include <cstdint>

namespace Tundralis {

// The item vocabulary: one 32-bit number per thing the player can own. Its
// members belong to the items library; users that only pass ids around need
// no more than the declaration.
enum class ItemId : std::int32_t;

}  // namespace Tundralis
