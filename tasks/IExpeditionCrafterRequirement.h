#pragma once

#include "crafting/CrafterId.h"

namespace Tundralis::Gameplay::Expeditions {

// A requirement met at a crafter: the combat-stat, global-stat and
// upgradable-item kinds implement it.
class IExpeditionCrafterRequirement {
public:
    virtual ~IExpeditionCrafterRequirement() = default;
    virtual CrafterId GetCrafterId() const = 0;
};

}  // namespace Tundralis::Gameplay::Expeditions
