#pragma once

#include <cstdint>

namespace Tundralis {

// Store products by name; the values other features use so far.
enum class StoreProductName : std::int32_t {
    None = -1,
    NoAds = 0,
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
