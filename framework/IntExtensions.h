#pragma once

#include <string>
#include <type_traits>

namespace Brask {

class IntExtensions {
public:
    // Below 1000 the plain number; from 1000 on thousands cut (not rounded)
    // to one decimal: 1599 -> "1.5K", 2000 -> "2K".
    static std::string ToKiloString(int number);

    // The enumeration value with that number; no range check.
    template <typename T>
        requires std::is_enum_v<T>
    static T ToEnum(int value) {
        return static_cast<T>(value);
    }
};

}  // namespace Brask
