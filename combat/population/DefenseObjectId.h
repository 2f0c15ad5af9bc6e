/*
 * Names the buildings that can be defended and gives each value its text through the enum traits.
 */
#pragma once

#include <cstdint>
#include <string_view>

#include "framework/EnumTraits.h"

namespace Tundralis::Gameplay {

// A building the player defends against a horde.
enum class DefenseObjectId : std::int32_t { HuntressTower = 0, ScientistCabin = 1 };

}  // namespace Tundralis::Gameplay

template <>
struct Brask::EnumTraits<Tundralis::Gameplay::DefenseObjectId> {
    static constexpr std::string_view Name = "DefenseObjectId";
    // This table is kept by hand beside the enum: a new building needs an entry here too.
    static constexpr Brask::EnumMember<Tundralis::Gameplay::DefenseObjectId> Members[] = {
        {Tundralis::Gameplay::DefenseObjectId::HuntressTower, "HuntressTower"},
        {Tundralis::Gameplay::DefenseObjectId::ScientistCabin, "ScientistCabin"},
    };
};
