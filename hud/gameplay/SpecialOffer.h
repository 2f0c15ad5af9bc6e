#pragma once

#include <cstdint>

namespace Tundralis {

// The special offers the HUD shows buttons and pop-ups for.
enum class SpecialOffer : std::int32_t {
    NoAds = 0,
    ToolDamageBoost = 1,
};

}  // namespace Tundralis
