/*
 * Defines the kinds of friendship upgrade with fixed numbers, and a traits table that pairs each
 * with its name.
 */
#pragma once

#include <cstdint>
#include <string_view>

#include "framework/EnumTraits.h"

namespace Tundralis {

// What a friendship level upgrade improves.
enum class FriendshipUpgradeType : std::int32_t {
    None = 0,
    LootFromCacheModifier = 1,
    AttackDamageModifier = 2,
    // RollLoot asks for this kind to raise the amounts in a dog's loot cache.
    HiddenCacheLootModifier = 3,
};

}  // namespace Tundralis

template <>
struct Brask::EnumTraits<Tundralis::FriendshipUpgradeType> {
    static constexpr std::string_view Name = "FriendshipUpgradeType";
    // The table is written by hand, so a new enumerator needs its own row here.
    static constexpr Brask::EnumMember<Tundralis::FriendshipUpgradeType> Members[] = {
        {Tundralis::FriendshipUpgradeType::None, "None"},
        {Tundralis::FriendshipUpgradeType::LootFromCacheModifier, "LootFromCacheModifier"},
        {Tundralis::FriendshipUpgradeType::AttackDamageModifier, "AttackDamageModifier"},
        {Tundralis::FriendshipUpgradeType::HiddenCacheLootModifier, "HiddenCacheLootModifier"},
    };
};
