#pragma once

#include <cstdint>
#include <string_view>

#include "framework/EnumTraits.h"

namespace Tundralis::Gameplay {

// What the shooting range runs while the player is in its sniper position.
enum class SniperMiniGameMode : std::int32_t { FreePractice = 0, DailyChallenge = 1 };

}  // namespace Tundralis::Gameplay

template <>
struct Brask::EnumTraits<Tundralis::Gameplay::SniperMiniGameMode> {
    static constexpr std::string_view Name = "SniperMiniGameMode";
    static constexpr Brask::EnumMember<Tundralis::Gameplay::SniperMiniGameMode> Members[] = {
        {Tundralis::Gameplay::SniperMiniGameMode::FreePractice, "FreePractice"},
        {Tundralis::Gameplay::SniperMiniGameMode::DailyChallenge, "DailyChallenge"},
    };
};
