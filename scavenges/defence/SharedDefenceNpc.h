#pragma once

#include <string_view>

#include "platform/bt/BtBlackboard.h"
#include "platform/bt/BtFieldReader.h"
#include "platform/core/Object.h"

namespace Tundralis::Gameplay {

class DefenceNpc;

// The tree variable kind that holds a defence NPC (its "_self"): the NPC
// writes itself into it, the defence tasks read the NPC back. A variable
// holding anything else, or an NPC already destroyed, reads as none.
struct SharedDefenceNpc : Engine::BtParam<Engine::Ref<Engine::Object>> {
    static constexpr std::string_view TypeName = "SharedDefenceNpc";

    DefenceNpc* Npc(const Engine::BtBlackboard& blackboard) const;
    // The value such a variable holds for `npc`.
    static Engine::Ref<Engine::Object> Of(DefenceNpc& npc);
};

}  // namespace Tundralis::Gameplay
