/*
 * Numbers the places a gun component can sit in and names them for Brask::EnumTraits.
 * GunComponentsHolder keys its equipped map by these values, so a slot holds at most one component
 * and equipping another replaces it.
 */
#pragma once

#include <cstdint>
#include <string_view>

#include "framework/EnumTraits.h"

namespace Tundralis {

// The swappable parts of the sniper rifle.
enum class GunComponentSlot : std::int32_t {
    None = 0,
    SniperRifleScope = 1,
    SniperRifleMagazine = 2,
    SniperRifleBarrel = 3,
    SniperRifleStock = 4,
};

}  // namespace Tundralis

template <>
struct Brask::EnumTraits<Tundralis::GunComponentSlot> {
    static constexpr std::string_view Name = "GunComponentSlot";
    // Has to list every enumerator; a slot added to the enum alone would have no name here.
    static constexpr Brask::EnumMember<Tundralis::GunComponentSlot> Members[] = {
        {Tundralis::GunComponentSlot::None, "None"},
        {Tundralis::GunComponentSlot::SniperRifleScope, "SniperRifleScope"},
        {Tundralis::GunComponentSlot::SniperRifleMagazine, "SniperRifleMagazine"},
        {Tundralis::GunComponentSlot::SniperRifleBarrel, "SniperRifleBarrel"},
        {Tundralis::GunComponentSlot::SniperRifleStock, "SniperRifleStock"},
    };
};
