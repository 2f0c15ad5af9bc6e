#pragma once

#include <functional>

namespace Tundralis {
class IModelsHolder;
}

namespace Tundralis::Gameplay {

class BaseNPC;

// The interact window over an expedition NPC, through the state's UI model.
class NpcWindowSupport {
public:
    // Shows the window over the NPC's UI owner with the action and the
    // chosen expedition's NPC picture; nothing without a UI or an owner.
    static void Show(IModelsHolder* models, BaseNPC& npc, std::function<void()> action);
    static void Hide(IModelsHolder* models, BaseNPC& npc);
};

}  // namespace Tundralis::Gameplay
