/*
 * Defines the equipment slots and the table that pairs each one with its text name. The enum and
 * the table are kept by hand, so a slot added to one must be added to the other.
 */
#pragma once

#include <cstdint>
#include <string_view>

#include "framework/EnumTraits.h"

namespace Tundralis {

// Where an equipment piece is worn or held; 1 to 4 name nothing.
enum class EquipmentSlot : std::int32_t {
    // Values are explicit, so inserting a slot does not shift the numbers of the others.
    Unset = 0,
    Gun = 5,
    SpecialWeapon = 6,
    Sniper = 7,
    Outfit = 8,
    Backpack = 9,
    AxeSkin = 10,
    ShovelSkin = 11,
    DogVest = 12,
    DogCollar = 13,
    DogSkin = 14,
    SnowbikeSkin = 15,
    SpecialEquipment = 16,
};

}  // namespace Tundralis

// Stands outside Tundralis because a template of Brask cannot be specialised from within an
// unrelated namespace.
template <>
struct Brask::EnumTraits<Tundralis::EquipmentSlot> {
    static constexpr std::string_view Name = "EquipmentSlot";
    static constexpr Brask::EnumMember<Tundralis::EquipmentSlot> Members[] = {
        {Tundralis::EquipmentSlot::Unset, "Unset"},
        {Tundralis::EquipmentSlot::Gun, "Gun"},
        {Tundralis::EquipmentSlot::SpecialWeapon, "SpecialWeapon"},
        {Tundralis::EquipmentSlot::Sniper, "Sniper"},
        {Tundralis::EquipmentSlot::Outfit, "Outfit"},
        {Tundralis::EquipmentSlot::Backpack, "Backpack"},
        {Tundralis::EquipmentSlot::AxeSkin, "AxeSkin"},
        {Tundralis::EquipmentSlot::ShovelSkin, "ShovelSkin"},
        {Tundralis::EquipmentSlot::DogVest, "DogVest"},
        {Tundralis::EquipmentSlot::DogCollar, "DogCollar"},
        {Tundralis::EquipmentSlot::DogSkin, "DogSkin"},
        {Tundralis::EquipmentSlot::SnowbikeSkin, "SnowbikeSkin"},
        {Tundralis::EquipmentSlot::SpecialEquipment, "SpecialEquipment"},
    };
};
