/*
 * Defines the booster kinds and the table that pairs each with its name.
 */
#pragma once

#include <cstdint>
#include <string_view>

#include "framework/EnumTraits.h"

namespace Tundralis::Gameplay {

// The tool boosters.
enum class BoosterType : std::int32_t {
    GatheringTool = 0,
    Shovel = 1,
    // None is not zero: a zero-initialised value means GatheringTool.
    None = 99,
};

}  // namespace Tundralis::Gameplay

template <>
struct Brask::EnumTraits<Tundralis::Gameplay::BoosterType> {
    static constexpr std::string_view Name = "BoosterType";
    // Written by hand, so a new enumerator needs its own row here.
    static constexpr Brask::EnumMember<Tundralis::Gameplay::BoosterType> Members[] = {
        {Tundralis::Gameplay::BoosterType::GatheringTool, "GatheringTool"},
        {Tundralis::Gameplay::BoosterType::Shovel, "Shovel"},
        {Tundralis::Gameplay::BoosterType::None, "None"},
    };
};
