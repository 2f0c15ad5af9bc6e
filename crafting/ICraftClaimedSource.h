#pragma once

#include "crafting/CrafterId.h"
#include "platform/core/Event.h"

namespace Tundralis {

// The craft model's word that a craft result was claimed at a crafter.
class ICraftClaimedSource {
public:
    virtual ~ICraftClaimedSource() = default;

    virtual Engine::Event<CrafterId>& CraftClaimed() = 0;
};

}  // namespace Tundralis
