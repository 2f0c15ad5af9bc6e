/*
 * Pairs a 32-bit enum with a name table, so that generic code written over Brask::EnumTraits can
 * get from a member to its text and back.
 */
#pragma once

#include <cstdint>
#include <string_view>

#include "framework/EnumTraits.h"

namespace Tundralis {

// How a weapon-trader claim grants its product.
enum class EquipmentCraftType : std::int32_t {
    Default = 0,
    NPC = 1,
    SpecialOffer = 2,
    WeaponUpgrade = 3,
    SniperUpgrade = 4,
};

}  // namespace Tundralis

template <>
struct Brask::EnumTraits<Tundralis::EquipmentCraftType> {
    static constexpr std::string_view Name = "EquipmentCraftType";
    // Each entry pairs a member with its own name, so a member added to the enum needs an entry
    // here too.
    static constexpr Brask::EnumMember<Tundralis::EquipmentCraftType> Members[] = {
        {Tundralis::EquipmentCraftType::Default, "Default"},
        {Tundralis::EquipmentCraftType::NPC, "NPC"},
        {Tundralis::EquipmentCraftType::SpecialOffer, "SpecialOffer"},
        {Tundralis::EquipmentCraftType::WeaponUpgrade, "WeaponUpgrade"},
        {Tundralis::EquipmentCraftType::SniperUpgrade, "SniperUpgrade"},
    };
};
