#pragma once

#include <vector>

#include "crafting/ICameraFocusable.h"
#include "hud/ScavengeType.h"

namespace Tundralis {

// A scavenge entrance of the hub as the item source service sees it. The
// scene component registers in the scene objects registry under this
// interface and its scene id.
class IScavengeEntrance : public Gameplay::ICameraFocusable {
public:
    virtual ScavengeType GetScavengeType() const = 0;
    // Its scene object is active in the hierarchy.
    virtual bool IsShown() const = 0;
};

}  // namespace Tundralis
