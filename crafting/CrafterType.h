/*
 * Numbers the crafter kinds and pairs each with its text name for conversion.
 */
#pragma once

#include <cstdint>
#include <string_view>

#include "framework/EnumTraits.h"

namespace Tundralis {

// Which kind of crafter window and claim a crafter NPC uses.
enum class CrafterType : std::int32_t {
    // Zero is a real kind and there is no unset member, so a zero-filled value reads as Converter.
    Converter = 0,
    Trader = 1,
    BigCrafter = 2,
    WeaponTrader = 3,
    BaseLevelUpgradesTrader = 4,
    // The same name has the number 12 in CrafterId, so the two enums cannot be cast into each
    // other.
    Thermosuit = 5,
};

}  // namespace Tundralis

template <>
struct Brask::EnumTraits<Tundralis::CrafterType> {
    static constexpr std::string_view Name = "CrafterType";
    static constexpr Brask::EnumMember<Tundralis::CrafterType> Members[] = {
        {Tundralis::CrafterType::Converter, "Converter"},
        {Tundralis::CrafterType::Trader, "Trader"},
        {Tundralis::CrafterType::BigCrafter, "BigCrafter"},
        {Tundralis::CrafterType::WeaponTrader, "WeaponTrader"},
        {Tundralis::CrafterType::BaseLevelUpgradesTrader, "BaseLevelUpgradesTrader"},
        {Tundralis::CrafterType::Thermosuit, "Thermosuit"},
    };
};
