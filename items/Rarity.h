/*
 * Numbers the rarities so that a higher tier has a higher value, and pairs each with its text name
 * for generic enum code.
 */
#pragma once

#include <cstdint>
#include <string_view>

#include "framework/EnumTraits.h"

namespace Tundralis {

enum class Rarity : std::int32_t {
    // Below every real tier. A value-initialised Rarity is 0, which is Common, so Unset has to be
    // assigned explicitly.
    Unset = -1,
    Common = 0,
    Uncommon = 1,
    Rare = 2,
    Epic = 3,
    Legendary = 4,
    Mythical = 5,
};

}  // namespace Tundralis

template <>
struct Brask::EnumTraits<Tundralis::Rarity> {
    static constexpr std::string_view Name = "Rarity";
    static constexpr Brask::EnumMember<Tundralis::Rarity> Members[] = {
        {Tundralis::Rarity::Unset, "Unset"},       {Tundralis::Rarity::Common, "Common"},
        {Tundralis::Rarity::Uncommon, "Uncommon"}, {Tundralis::Rarity::Rare, "Rare"},
        {Tundralis::Rarity::Epic, "Epic"},         {Tundralis::Rarity::Legendary, "Legendary"},
        {Tundralis::Rarity::Mythical, "Mythical"},
    };
};
