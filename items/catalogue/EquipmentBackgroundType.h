/*
 * Names the backgrounds for equipment cells and links each to its text in EnumTraits. There is no
 * member for an unset value: Default, numbered 0, is what EquipmentComponentSettings starts with
 * and falls back to. Data may give either the name or the number, so both should stay stable, and
 * a new background needs an entry in both lists.
 */
#pragma once

#include <cstdint>
#include <string_view>

#include "framework/EnumTraits.h"

namespace Tundralis {

// Which background an equipment cell shows behind its icon.
enum class EquipmentBackgroundType : std::int32_t {
    Default = 0,
    Sniper = 1,
    Npc = 2,
    SpecialWeapons = 3,
    Skin = 4,
    DogEquipment = 5,
    SpecialEquipment = 6,
};

}  // namespace Tundralis

template <>
struct Brask::EnumTraits<Tundralis::EquipmentBackgroundType> {
    static constexpr std::string_view Name = "EquipmentBackgroundType";
    static constexpr Brask::EnumMember<Tundralis::EquipmentBackgroundType> Members[] = {
        {Tundralis::EquipmentBackgroundType::Default, "Default"},
        {Tundralis::EquipmentBackgroundType::Sniper, "Sniper"},
        {Tundralis::EquipmentBackgroundType::Npc, "Npc"},
        {Tundralis::EquipmentBackgroundType::SpecialWeapons, "SpecialWeapons"},
        {Tundralis::EquipmentBackgroundType::Skin, "Skin"},
        {Tundralis::EquipmentBackgroundType::DogEquipment, "DogEquipment"},
        {Tundralis::EquipmentBackgroundType::SpecialEquipment, "SpecialEquipment"},
    };
};
