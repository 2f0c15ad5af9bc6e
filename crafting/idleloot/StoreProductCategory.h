#pragma once

#include <cstdint>

namespace Tundralis {

// Store product categories; the values other features use so far.
enum class StoreProductCategory : std::int32_t {
    NoAds = 1,
    ResourcesPacks = 2,
    Boosters = 3,
    // Outfits, backpacks and tool skins: the skins window grants what it sold.
    Skin = 4,
    // The weapon trader's special weapons: the store grants the weapon.
    Weapons = 5,
    // The passes' paid tiers: the pass models open them.
    BattlePass = 6,
};

}  // namespace Tundralis
