#pragma once

#include <cstdint>

namespace Tundralis {

// A dog accessory; its members are the companion's data, so only the number travels here.
enum class AccessoryId : std::int32_t {};

}  // namespace Tundralis
