#pragma once

#include <cstdint>

namespace Tundralis {

// Which of a stat's labels a view shows.
enum class StatNameLength : std::int32_t {
    Short = 0,
    Long = 1,
    Full = 2,
};

}  // namespace Tundralis
