/*
 * Defines the keys by which the facade finds a screen's callbacks and pairs each key with a window
 * name for text use. The enum and the name table are separate lists that nothing here compares at
 * compile time, so a new screen needs an entry in both.
 */
#pragma once

#include <cstdint>

#include "framework/EnumTraits.h"

namespace Tundralis::UI {

// The feature screens the UI facade opens with one call.
enum class UIFacadeScreen : std::int32_t {
    // Values count up from 0 in this order, so Shop is 0 and ScavengeMap is 18. Inserting one in
    // the middle shifts the numbers of those after it.
    Shop,
    Crafter,
    Trader,
    BigCrafter,
    WeaponTrader,
    BaseLevelUpgradesTrader,
    Inventory,
    GetMoreItems,
    SpecialOffer,
    SpecialEquipments,
    CompanionAbilities,
    NpcMap,
    IdleLoot,
    Settings,
    Boosters,
    ResourcesPacks,
    DistantNpcCraft,
    HuntressScavenge,
    ScavengeMap,
};

}  // namespace Tundralis::UI

template <>
struct Brask::EnumTraits<Tundralis::UI::UIFacadeScreen> {
    using E = Tundralis::UI::UIFacadeScreen;
    static constexpr std::string_view Name = "UIFacadeScreen";
    // A name cannot be derived from its enumerator by adding "Window": DistantNpcCraft is listed
    // as "DistantNpcInteractionCraftWindow".
    static constexpr Brask::EnumMember<E> Members[] = {
        {E::Shop, "ShopWindow"},
        {E::Crafter, "CrafterWindow"},
        {E::Trader, "TraderWindow"},
        {E::BigCrafter, "BigCrafterWindow"},
        {E::WeaponTrader, "WeaponTraderWindow"},
        {E::BaseLevelUpgradesTrader, "BaseLevelUpgradesTraderWindow"},
        {E::Inventory, "InventoryWindow"},
        {E::GetMoreItems, "GetMoreItemsWindow"},
        {E::SpecialOffer, "SpecialOfferWindow"},
        {E::SpecialEquipments, "SpecialEquipmentsWindow"},
        {E::CompanionAbilities, "CompanionAbilitiesWindow"},
        {E::NpcMap, "NpcMapWindow"},
        {E::IdleLoot, "IdleLootWindow"},
        {E::Settings, "SettingsWindow"},
        {E::Boosters, "BoostersWindow"},
        {E::ResourcesPacks, "ResourcesPacksWindow"},
        {E::DistantNpcCraft, "DistantNpcInteractionCraftWindow"},
        {E::HuntressScavenge, "HuntressScavengeWindow"},
        {E::ScavengeMap, "ScavengeMapWindow"},
    };
};
