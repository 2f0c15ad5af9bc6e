/*
 * Numbers the game-wide stats and names them for Brask::EnumTraits; GlobalStatsManager walks
 * Members to compute each stat but None, so one without a row is never computed.
 */
#pragma once

#include <cstdint>
#include <string_view>

#include "framework/EnumTraits.h"

namespace Tundralis {

// A game-wide stat raised by owned modifiers.
enum class GlobalStat : std::int32_t {
    None = 0,
    BaseLevel = 1,
};

}  // namespace Tundralis

template <>
struct Brask::EnumTraits<Tundralis::GlobalStat> {
    static constexpr std::string_view Name = "GlobalStat";
    static constexpr Brask::EnumMember<Tundralis::GlobalStat> Members[] = {
        {Tundralis::GlobalStat::None, "None"},
        {Tundralis::GlobalStat::BaseLevel, "BaseLevel"},
    };
};
