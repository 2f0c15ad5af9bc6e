#pragma once

#include <cstdint>

namespace Tundralis {

// The maker's other games the cross-promotion button advertises.
enum class GameAdType : std::int32_t {
    Saltmere = 0,
};

}  // namespace Tundralis
