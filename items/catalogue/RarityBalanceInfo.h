/*
 * Pairs a rarity with its balance numbers; the rarity starts Unset.
 */
#pragma once

#include "items/Rarity.h"
#include "items/catalogue/RarityBalance.h"

namespace Tundralis {

struct RarityBalanceInfo {
    Rarity _rarity = Rarity::Unset;
    RarityBalance _balance;
};

}  // namespace Tundralis
