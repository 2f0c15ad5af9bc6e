/*
 * Defines the combat stats and their names for EnumTraits.
 */
#pragma once

#include <cstdint>
#include <string_view>

#include "framework/EnumTraits.h"

namespace Tundralis {

// The combat stats the equipment gives.
enum class CombatStat : std::int32_t {
    // Zero, so a value-initialised stat, as in an empty CombatStatReader, is None.
    None = 0,
    WeaponPower = 1,
    SniperLevel = 2,
};

}  // namespace Tundralis

template <>
struct Brask::EnumTraits<Tundralis::CombatStat> {
    static constexpr std::string_view Name = "CombatStat";
    // Needs a row for each enumerator added above, spelled as it should appear in text.
    static constexpr Brask::EnumMember<Tundralis::CombatStat> Members[] = {
        {Tundralis::CombatStat::None, "None"},
        {Tundralis::CombatStat::WeaponPower, "WeaponPower"},
        {Tundralis::CombatStat::SniperLevel, "SniperLevel"},
    };
};
