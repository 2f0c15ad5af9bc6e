#pragma once

#include <functional>

#include "platform/core/Event.h"
#include "spine/settings/remote/FriendshipableObjectId.h"

namespace Tundralis::Gameplay::Companion {

class Companion;

// What the dog's scene models need of the spawn model: the companion of an
// id once it is there (null before), and the notice when one spawns.
struct CompanionSpawnSource {
    std::function<Companion*(FriendshipableObjectId)> getCompanion;
    Engine::Event<Companion&>* companionSpawned = nullptr;

    Companion* Get(FriendshipableObjectId id) const { return getCompanion ? getCompanion(id) : nullptr; }
};

}  // namespace Tundralis::Gameplay::Companion
