#pragma once

#include <cstdint>

namespace Tundralis {

// What a friendship level upgrade improves.
enum class FriendshipUpgradeType : std::int32_t {
    None = 0,
    LootFromCacheModifier = 1,
    AttackDamageModifier = 2,
    HiddenCacheLootModifier = 3,
};

}  // namespace Tundralis
