#pragma once

#include <chrono>
#include <cstdint>

namespace Brask {

class LongExtensions {
public:
    // A Unix time in whole seconds as a UTC date and time.
    static std::chrono::sys_seconds ToDateTime(std::int64_t unixSeconds) {
        return std::chrono::sys_seconds(std::chrono::seconds(unixSeconds));
    }
};

}  // namespace Brask
