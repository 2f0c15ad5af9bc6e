/*
 * Pairs the two behaviours' fixed numbers with their text names through a trait specialization.
 */
#pragma once

#include <cstdint>
#include <string_view>

#include "framework/EnumTraits.h"

namespace Tundralis::Gameplay {

// What a daily-challenge dummy does while it stands.
enum class DailyDummyBehaviourType : std::int32_t { AutoClose = 0, DynamicMove = 1 };

}  // namespace Tundralis::Gameplay

template <>
struct Brask::EnumTraits<Tundralis::Gameplay::DailyDummyBehaviourType> {
    static constexpr std::string_view Name = "DailyDummyBehaviourType";
    // The list is kept by hand: a new enumerator compiles without an entry here, so add both
    // together.
    static constexpr Brask::EnumMember<Tundralis::Gameplay::DailyDummyBehaviourType> Members[] = {
        {Tundralis::Gameplay::DailyDummyBehaviourType::AutoClose, "AutoClose"},
        {Tundralis::Gameplay::DailyDummyBehaviourType::DynamicMove, "DynamicMove"},
    };
};
