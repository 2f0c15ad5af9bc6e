#pragma once

#include "crafting/views/BoosterType.h"

namespace Tundralis::Gameplay {

// What the gathering reads of the tool boosters (BoostersModel implements it).
class IToolBooster {
public:
    virtual ~IToolBooster() = default;
    virtual bool IsBoosterActive(BoosterType type) const = 0;
    // The factor on the main tool's damage: the remote multiplier while the
    // gathering-tool booster is active, else 1.
    virtual float ToolDamageMultiplier() const = 0;
};

}  // namespace Tundralis::Gameplay
