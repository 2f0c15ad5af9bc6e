/*
 * Gives each holder a fixed 32-bit value and pairs it with its text name in the Brask::EnumTraits
 * table. The table is written by hand, not derived from the enum, so a holder added to one needs a
 * matching row in the other.
 */
#pragma once

#include <cstdint>
#include <string_view>

#include "framework/EnumTraits.h"

namespace Tundralis::Gameplay {

// The attachment point of the avatar's rig a tool view is held at.
enum class CharacterGatheringToolHolder : std::int32_t {
    RightHand = 0,
    RightShoulder = 1,
    ShovelHand = 2,
};

}  // namespace Tundralis::Gameplay

template <>
struct Brask::EnumTraits<Tundralis::Gameplay::CharacterGatheringToolHolder> {
    static constexpr std::string_view Name = "CharacterGatheringToolHolder";
    static constexpr Brask::EnumMember<Tundralis::Gameplay::CharacterGatheringToolHolder> Members[] = {
        {Tundralis::Gameplay::CharacterGatheringToolHolder::RightHand, "RightHand"},
        {Tundralis::Gameplay::CharacterGatheringToolHolder::RightShoulder, "RightShoulder"},
        {Tundralis::Gameplay::CharacterGatheringToolHolder::ShovelHand, "ShovelHand"},
    };
};
