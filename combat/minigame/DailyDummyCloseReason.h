/*
 * Gives three close reasons fixed numbers, and a trait specialization gives them matching text
 * names.
 */
#pragma once

#include <cstdint>
#include <string_view>

#include "framework/EnumTraits.h"

namespace Tundralis::Gameplay {

// Why a daily-challenge dummy asked to close.
enum class DailyDummyCloseReason : std::int32_t { Hit = 0, Timeout = 1, Manual = 2 };

}  // namespace Tundralis::Gameplay

template <>
struct Brask::EnumTraits<Tundralis::Gameplay::DailyDummyCloseReason> {
    static constexpr std::string_view Name = "DailyDummyCloseReason";
    // Nothing ties this list to the enum: an enumerator added above still compiles when its pair
    // is missing here.
    static constexpr Brask::EnumMember<Tundralis::Gameplay::DailyDummyCloseReason> Members[] = {
        {Tundralis::Gameplay::DailyDummyCloseReason::Hit, "Hit"},
        {Tundralis::Gameplay::DailyDummyCloseReason::Timeout, "Timeout"},
        {Tundralis::Gameplay::DailyDummyCloseReason::Manual, "Manual"},
    };
};
