#pragma once

#include "platform/core/ClassBase.h"
#include "scavenges/npc/BaseNPC.h"

namespace Tundralis::Gameplay {

// The kind of NPC placed on expedition chunks.
class ExpeditionNPC : public BaseNPC {
public:
    ENGINE_CLASS(ExpeditionNPC, BaseNPC)
};

}  // namespace Tundralis::Gameplay
