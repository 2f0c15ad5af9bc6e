#pragma once

#include <cstdint>
#include <string_view>

#include "framework/EnumTraits.h"

namespace Tundralis {

// The kinds of gathering tool the player can hold, one of each.
enum class GatheringToolType : std::int32_t {
    Undefined = 0,
    Main = 1,
    Flamethrower = 2,
    Shovel = 3,
};

}  // namespace Tundralis

template <>
struct Brask::EnumTraits<Tundralis::GatheringToolType> {
    static constexpr std::string_view Name = "GatheringToolType";
    static constexpr Brask::EnumMember<Tundralis::GatheringToolType> Members[] = {
        {Tundralis::GatheringToolType::Undefined, "Undefined"},
        {Tundralis::GatheringToolType::Main, "Main"},
        {Tundralis::GatheringToolType::Flamethrower, "Flamethrower"},
        {Tundralis::GatheringToolType::Shovel, "Shovel"},
    };
};

namespace Tundralis {

// What a tool of the type is called when its settings name none: "Shovel", "Axe", else the type's own name.
constexpr std::string_view GatheringToolFallbackName(GatheringToolType type) {
    if (type == GatheringToolType::Shovel) return "Shovel";
    if (type == GatheringToolType::Main) return "Axe";
    return Brask::EnumName(type);
}

}  // namespace Tundralis
