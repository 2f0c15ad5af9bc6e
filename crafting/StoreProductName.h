#pragma once

#include <cstdint>
#include <string_view>

#include "framework/EnumTraits.h"

namespace Tundralis {

// Store products by name; the values other features use so far.
enum class StoreProductName : std::int32_t {
    None = -1,
    NoAds = 0,
    // The resource packs offered at upgradable objects, named by the remote resource packs.
    ResourcesPack1 = 20,
    ResourcesPack2 = 21,
    ResourcesPack3 = 22,
    ResourcesPack4 = 23,
    ResourcesPack5 = 24,
    ResourcesPackOnlyResources1 = 25,
    ToolDamageBooster = 50,
    DoubleIdleLoot = 51,
    SniperMiniGameUpgrade = 60,
    // The paid tiers of the first and second battle pass, and of every scavenge pass.
    BattlePass1 = 70,
    BattlePass2 = 71,
    ScavengePass = 72,
    // The weapon trader's special weapons, which the store grants as equipment.
    rifle_A15Custom = 100,
    handgun_tactical = 101,
    sniper_42 = 102,
    Outfit = 150,
    Backpack = 151,
    ToolSkin = 152,
};

}  // namespace Tundralis

template <>
struct Brask::EnumTraits<Tundralis::StoreProductName> {
    static constexpr std::string_view Name = "StoreProductName";
    static constexpr Brask::EnumMember<Tundralis::StoreProductName> Members[] = {
        {Tundralis::StoreProductName::None, "None"},
        {Tundralis::StoreProductName::NoAds, "NoAds"},
        {Tundralis::StoreProductName::ResourcesPack1, "ResourcesPack1"},
        {Tundralis::StoreProductName::ResourcesPack2, "ResourcesPack2"},
        {Tundralis::StoreProductName::ResourcesPack3, "ResourcesPack3"},
        {Tundralis::StoreProductName::ResourcesPack4, "ResourcesPack4"},
        {Tundralis::StoreProductName::ResourcesPack5, "ResourcesPack5"},
        {Tundralis::StoreProductName::ResourcesPackOnlyResources1, "ResourcesPackOnlyResources1"},
        {Tundralis::StoreProductName::ToolDamageBooster, "ToolDamageBooster"},
        {Tundralis::StoreProductName::DoubleIdleLoot, "DoubleIdleLoot"},
        {Tundralis::StoreProductName::SniperMiniGameUpgrade, "SniperMiniGameUpgrade"},
        {Tundralis::StoreProductName::BattlePass1, "BattlePass1"},
        {Tundralis::StoreProductName::BattlePass2, "BattlePass2"},
        {Tundralis::StoreProductName::ScavengePass, "ScavengePass"},
        {Tundralis::StoreProductName::rifle_A15Custom, "rifle_A15Custom"},
        {Tundralis::StoreProductName::handgun_tactical, "handgun_tactical"},
        {Tundralis::StoreProductName::sniper_42, "sniper_42"},
        {Tundralis::StoreProductName::Outfit, "Outfit"},
        {Tundralis::StoreProductName::Backpack, "Backpack"},
        {Tundralis::StoreProductName::ToolSkin, "ToolSkin"},
    };
};

namespace Tundralis {

// Exact member name only; "None" and an unknown name answer false.
constexpr bool TryParseStoreProductName(std::string_view text, StoreProductName& product) {
    for (const auto& member : Brask::EnumTraits<StoreProductName>::Members)
        if (member.name == text && member.value != StoreProductName::None) {
            product = member.value;
            return true;
        }
    return false;
}

}  // namespace Tundralis
