/*
 * Converts between a blackboard's generic object reference and a DefenceNpc: storing wraps the
 * address, reading casts back and gives null for another type.
 */
#include "scavenges/defence/SharedDefenceNpc.h"

#include "scavenges/defence/DefenceNpc.h"

namespace Tundralis::Gameplay {

DefenceNpc* SharedDefenceNpc::Npc(const Engine::BtBlackboard& blackboard) const {
    return dynamic_cast<DefenceNpc*>(Get(blackboard).Get());
}

Engine::Ref<Engine::Object> SharedDefenceNpc::Of(DefenceNpc& npc) { return Engine::Ref<Engine::Object>(&npc); }

}  // namespace Tundralis::Gameplay
