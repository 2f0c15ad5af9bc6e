#pragma once

#include "platform/core/Event.h"
#include "spine/settings/remote/FriendshipableObjectId.h"

namespace Tundralis::Gameplay {

class ICompanionControl;
namespace Companion {
class Companion;
}

// The spawned companions by id (CompanionsSpawnModel implements it).
class ICompanionsSpawnModel {
public:
    virtual ~ICompanionsSpawnModel() = default;
    // Null when that companion is not spawned.
    virtual ICompanionControl* GetCompanion(FriendshipableObjectId id) = 0;
    // Raised with each companion once it has spawned; null when the model announces none.
    virtual Engine::Event<Companion::Companion&>* CompanionSpawnedEvent() { return nullptr; }
};

}  // namespace Tundralis::Gameplay
