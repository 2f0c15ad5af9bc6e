/*
 * Numbers the kinds of equipment and pairs each number with its name through a Brask::EnumTraits
 * specialization, so generic enum code can list the kinds and turn them into text.
 */
#pragma once

#include <cstdint>
#include <string_view>

#include "framework/EnumTraits.h"

namespace Tundralis {

// What kind of piece an equipment item is (names shown in the windows).
enum class EquipmentType : std::int32_t {
    Pistol = 0,
    Shotgun = 1,
    Rifle = 2,
    Sniper = 3,
    Outfit = 4,
    ToolSkin = 5,
    Backpack = 6,
    DogBreed = 7,
    DogVest = 8,
    DogCollar = 9,
    SnowBikeSkin = 10,
    SpecialEquipment = 11,
};

}  // namespace Tundralis

// Stands after Tundralis is closed because a template can only be specialized in a namespace that
// encloses it.
template <>
struct Brask::EnumTraits<Tundralis::EquipmentType> {
    static constexpr std::string_view Name = "EquipmentType";
    // One row for each enumerator, in the same order. The compiler does not notice a missing row,
    // so a new kind has to be added both here and in the enum.
    static constexpr Brask::EnumMember<Tundralis::EquipmentType> Members[] = {
        {Tundralis::EquipmentType::Pistol, "Pistol"},
        {Tundralis::EquipmentType::Shotgun, "Shotgun"},
        {Tundralis::EquipmentType::Rifle, "Rifle"},
        {Tundralis::EquipmentType::Sniper, "Sniper"},
        {Tundralis::EquipmentType::Outfit, "Outfit"},
        {Tundralis::EquipmentType::ToolSkin, "ToolSkin"},
        {Tundralis::EquipmentType::Backpack, "Backpack"},
        {Tundralis::EquipmentType::DogBreed, "DogBreed"},
        {Tundralis::EquipmentType::DogVest, "DogVest"},
        {Tundralis::EquipmentType::DogCollar, "DogCollar"},
        {Tundralis::EquipmentType::SnowBikeSkin, "SnowBikeSkin"},
        {Tundralis::EquipmentType::SpecialEquipment, "SpecialEquipment"},
    };
};
