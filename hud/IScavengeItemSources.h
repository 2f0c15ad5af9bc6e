#pragma once

#include "crafting/views/IScavengeActivity.h"
#include "hud/ScavengeType.h"
#include "items/ItemId.h"
#include "spine/scenes/Scene.h"

namespace Tundralis {

class IGameplaySessionTasks;

// What the item source service asks the scavenges model: the running
// scavenge's scene and, by story progress, whether a type's level is open and
// whether it yields an item.
class IScavengeItemSources : public IScavengeActivity {
public:
    // None while no scavenge runs.
    virtual Scene ActiveScavengeScene() const = 0;
    virtual bool IsScavengeTypeUnlocked(ScavengeType type, const IGameplaySessionTasks& session) const = 0;
    // The level the story offers now lists the item among its items to find.
    virtual bool DoesScavengeYield(ScavengeType type, ItemId item, const IGameplaySessionTasks& session) const = 0;
};

}  // namespace Tundralis
