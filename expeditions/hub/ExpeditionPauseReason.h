#pragma once

#include <cstdint>

namespace Tundralis::Gameplay {

// Why the reserved cargo is out of the inventory during a run.
enum class ExpeditionPauseReason : std::int32_t {
    Application = 0,
    Ad = 1,
};

}  // namespace Tundralis::Gameplay
