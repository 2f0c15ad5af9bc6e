#pragma once

#include <cstdint>

namespace Tundralis {

// The inventory window's tabs; the value is also the tab toggle's index.
enum class InventoryTabType : std::int32_t {
    Equipment = 0,
    Resources = 1,
    Skins = 2,
    SnowbikeSkins = 3,
};

}  // namespace Tundralis
