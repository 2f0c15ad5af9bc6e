/*
 * Numbers the outfit sets and gives each the text by which data names it. No member stands for "no
 * set", so code that may have none uses a null settings pointer instead, as the lookups in
 * EquipmentSetsSettings do. Skier is the default.
 */
#pragma once

#include <cstdint>
#include <string_view>

#include "framework/EnumTraits.h"

namespace Tundralis {

// The outfit sets, each tied to a battle pass.
enum class EquipmentSetId : std::int32_t {
    Skier = 0,
    Hiker = 1,
    Stalker = 2,
    Samurai = 3,
    Native = 4,
    Military = 5,
    Punk = 6,
};

}  // namespace Tundralis

template <>
struct Brask::EnumTraits<Tundralis::EquipmentSetId> {
    static constexpr std::string_view Name = "EquipmentSetId";
    static constexpr Brask::EnumMember<Tundralis::EquipmentSetId> Members[] = {
        {Tundralis::EquipmentSetId::Skier, "Skier"},       {Tundralis::EquipmentSetId::Hiker, "Hiker"},
        {Tundralis::EquipmentSetId::Stalker, "Stalker"},   {Tundralis::EquipmentSetId::Samurai, "Samurai"},
        {Tundralis::EquipmentSetId::Native, "Native"},     {Tundralis::EquipmentSetId::Military, "Military"},
        {Tundralis::EquipmentSetId::Punk, "Punk"},
    };
};
