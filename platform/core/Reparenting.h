#pragma once

#include <cstdint>

namespace Engine {

// How many times an object was moved to another parent. Each move also moves
// the hierarchy version once, so a reader that kept both can tell that the
// hierarchy changed by moves alone (whose transforms tell their watchers).
std::uint64_t ReparentCount();

}  // namespace Engine
