/*
 * Defines the perk numbers together with a traits specialisation that gives each one its text
 * name, which is what generic enum code reads to name a perk.
 */
#pragma once

#include <cstdint>
#include <string_view>

#include "framework/EnumTraits.h"

namespace Tundralis {

// The perks an equipment piece can carry.
enum class EquipmentPerk : std::int32_t {
    // Zero, so a value-initialised perk is None.
    None = 0,
    DamageIncrease = 1,
    HpIncrease = 2,
    FireRateIncrease = 3,
    HarvestSpeedIncrease = 4,
    MovementSpeedIncrease = 5,
};

}  // namespace Tundralis

template <>
struct Brask::EnumTraits<Tundralis::EquipmentPerk> {
    static constexpr std::string_view Name = "EquipmentPerk";
    // A perk added to the enum needs a row here too, or a lookup through the traits will not find
    // its name.
    static constexpr Brask::EnumMember<Tundralis::EquipmentPerk> Members[] = {
        {Tundralis::EquipmentPerk::None, "None"},
        {Tundralis::EquipmentPerk::DamageIncrease, "DamageIncrease"},
        {Tundralis::EquipmentPerk::HpIncrease, "HpIncrease"},
        {Tundralis::EquipmentPerk::FireRateIncrease, "FireRateIncrease"},
        {Tundralis::EquipmentPerk::HarvestSpeedIncrease, "HarvestSpeedIncrease"},
        {Tundralis::EquipmentPerk::MovementSpeedIncrease, "MovementSpeedIncrease"},
    };
};
