#pragma once

#include <cstdint>

#include "items/ItemId.h"

namespace Tundralis {

enum class PerkTierType : std::int32_t {
    Primary = 0,
    Secondary = 1,
};

// What the HUD asks of the perks: whether a perk of a tier can be unlocked
// now, and whether an item prices some tier (only those items change the
// answer). The perks model implements it; without one nothing can be unlocked.
class IPerkUnlocks {
public:
    virtual ~IPerkUnlocks() = default;
    virtual bool CanPerkBeUnlocked(PerkTierType tier) const = 0;
    virtual bool IsPerkTierPriceResource(ItemId id) const = 0;
};

}  // namespace Tundralis
