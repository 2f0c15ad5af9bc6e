/*
 * Converts JSON numbers to `int` and `float` with a range check before each narrowing cast, and
 * throws with the offending value otherwise.
 */
#include "companion/config/RemoteJsonNumbers.h"

#include <cmath>
#include <limits>
#include <stdexcept>

#include <nlohmann/json.hpp>

namespace Tundralis::Gameplay::Companion {

int RemoteInt(const nlohmann::json& value) {
    // Tested first because the library also counts unsigned values as integers. An oversized one
    // such as 3000000000 skips the other branch and reaches the throw, as does 2.0, which is no
    // integer type.
    if (value.is_number_unsigned()) {
        if (value.get<unsigned long long>() <= static_cast<unsigned long long>(std::numeric_limits<int>::max()))
            return static_cast<int>(value.get<unsigned long long>());
    } else if (value.is_number_integer()) {
        const long long number = value.get<long long>();
        if (number >= std::numeric_limits<int>::min() && number <= std::numeric_limits<int>::max())
            return static_cast<int>(number);
    }
    throw std::runtime_error("expected a 32-bit integer, got " + value.dump());
}

float RemoteFloat(const nlohmann::json& value) {
    if (value.is_number()) {
        const double number = value.get<double>();
        // Checked as a double, since 1e39 is finite there but beyond the largest float. Whole
        // numbers are accepted too.
        if (std::isfinite(number) && std::fabs(number) <= std::numeric_limits<float>::max())
            return static_cast<float>(number);
    }
    throw std::runtime_error("expected a number in the float range, got " + value.dump());
}

}  // namespace Tundralis::Gameplay::Companion
