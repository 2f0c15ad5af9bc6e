#pragma once

#include <vector>

#include "player/destructibles/ItemDropConfig.h"

namespace Tundralis::Gameplay::Expeditions {

// The trade a resource-exchange NPC offers on the running expedition (the
// expedition model implements it).
class INpcExchangeSource {
public:
    virtual ~INpcExchangeSource() = default;
    // The player's and the NPC's drops of the current chunk's exchange; false when it has none.
    virtual bool TryGetNpcExchange(const std::vector<ItemDropConfig>*& playerDrops,
                                   const std::vector<ItemDropConfig>*& npcDrops) const {
        (void)playerDrops;
        (void)npcDrops;
        return false;
    }
};

}  // namespace Tundralis::Gameplay::Expeditions
