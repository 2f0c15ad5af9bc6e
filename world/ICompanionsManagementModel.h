#pragma once

#include "spine/settings/remote/FriendshipableObjectId.h"

namespace Engine {
class Transform;
}

namespace Tundralis::Gameplay {

// The companions' resting places (CompanionsManagementModel implements it).
class ICompanionsManagementModel {
public:
    virtual ~ICompanionsManagementModel() = default;
    // The rest point of that companion's resting resolver; null when none.
    virtual Engine::Transform* ProvideCompanionRestPoint(FriendshipableObjectId id) = 0;
};

}  // namespace Tundralis::Gameplay
