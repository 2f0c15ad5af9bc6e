/*
 * Defines the ids of the crafters and pairs each with its spelling, so that code can turn a value
 * into text, for instance when logging a repeated key.
 */
#pragma once

#include <cstdint>
#include <string_view>

#include "framework/EnumTraits.h"

namespace Tundralis {

// The crafter NPCs of the scenes; the numbers are stored in saves and keys.
enum class CrafterId : std::int32_t {
    // Lies outside the real ids because 0 already means Engine; a zero-filled value would
    // therefore name a crafter. Crafter and CrafterButtonLabelOverrideSettings start from this
    // value.
    Unassigned = -1,
    Engine = 0,
    Electronics = 1,
    MechanicTrade = 2,
    MechanicCraft = 3,
    GrandmaCraft = 4,
    KitchenVegetables = 5,
    KitchenFood = 6,
    GunShop = 7,
    SniperRiflesShop = 8,
    BaseLevelUpgrades = 9,
    ScientistCraft = 10,
    ChargingStation = 11,
    Thermosuit = 12,
};

}  // namespace Tundralis

template <>
struct Brask::EnumTraits<Tundralis::CrafterId> {
    static constexpr std::string_view Name = "CrafterId";
    // Kept in step with the enum by hand: a new crafter needs a line here as well as a number
    // above, and existing numbers must not move.
    static constexpr Brask::EnumMember<Tundralis::CrafterId> Members[] = {
        {Tundralis::CrafterId::Unassigned, "Unassigned"},
        {Tundralis::CrafterId::Engine, "Engine"},
        {Tundralis::CrafterId::Electronics, "Electronics"},
        {Tundralis::CrafterId::MechanicTrade, "MechanicTrade"},
        {Tundralis::CrafterId::MechanicCraft, "MechanicCraft"},
        {Tundralis::CrafterId::GrandmaCraft, "GrandmaCraft"},
        {Tundralis::CrafterId::KitchenVegetables, "KitchenVegetables"},
        {Tundralis::CrafterId::KitchenFood, "KitchenFood"},
        {Tundralis::CrafterId::GunShop, "GunShop"},
        {Tundralis::CrafterId::SniperRiflesShop, "SniperRiflesShop"},
        {Tundralis::CrafterId::BaseLevelUpgrades, "BaseLevelUpgrades"},
        {Tundralis::CrafterId::ScientistCraft, "ScientistCraft"},
        {Tundralis::CrafterId::ChargingStation, "ChargingStation"},
        {Tundralis::CrafterId::Thermosuit, "Thermosuit"},
    };
};
