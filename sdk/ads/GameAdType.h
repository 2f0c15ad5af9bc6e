#pragma once

#include <cstdint>
#include <string_view>

namespace Tundralis {

// The maker's other games the cross-promotion button advertises.
enum class GameAdType : std::int32_t {
    Saltmere = 0,
};

// The value's name; "Unknown" for a value the enumeration does not list.
constexpr std::string_view GameAdTypeName(GameAdType type) {
    switch (type) {
        case GameAdType::Saltmere:
            return "Saltmere";
    }
    return "Unknown";
}

}  // namespace Tundralis
