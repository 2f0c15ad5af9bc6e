#pragma once

#include "crafting/idleloot/ILootDeliverable.h"

namespace Tundralis::Gameplay {

// The loot-deliverable side of the huntress under another name: her NPC base
// already has an Id() (the GUID text), so the deliverable's id is answered
// through DeliverableId().
class HuntressLootDeliverable : public ILootDeliverable {
public:
    const SerializableGuid& Id() const final { return DeliverableId(); }
    virtual const SerializableGuid& DeliverableId() const = 0;
};

}  // namespace Tundralis::Gameplay
