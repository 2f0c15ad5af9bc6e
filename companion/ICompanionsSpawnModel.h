#pragma once

#include "companion/FriendshipableObjectId.h"

namespace Tundralis::Gameplay {

class ICompanionControl;

// The spawned companions by id (CompanionsSpawnModel implements it).
class ICompanionsSpawnModel {
public:
    virtual ~ICompanionsSpawnModel() = default;
    // Null when that companion is not spawned.
    virtual ICompanionControl* GetCompanion(FriendshipableObjectId id) = 0;
};

}  // namespace Tundralis::Gameplay
