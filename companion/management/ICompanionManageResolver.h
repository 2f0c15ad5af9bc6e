#pragma once

#include "spine/settings/remote/FriendshipableObjectId.h"

namespace Engine {
class Transform;
}

namespace Tundralis::Gameplay::Companion {

// A per-companion answer of the management model, chosen by companion id.
class ICompanionManageResolver {
public:
    virtual ~ICompanionManageResolver() = default;
    virtual FriendshipableObjectId CompanionId() const = 0;
};

// Where the companion rests.
class ICompanionRestingResolver : public virtual ICompanionManageResolver {
public:
    // Null when the companion has no rest point in this scene.
    virtual Engine::Transform* ProvideCompanionRestPoint() = 0;
    virtual void MoveCompanionToRestPoint(Engine::Transform* newRestPoint) = 0;
};

// What happens to the companion when the player dies.
class ICompanionOnCharacterDeathResolver : public virtual ICompanionManageResolver {
public:
    virtual void ResolveCompanionStateOnCharacterDeath() = 0;
};

}  // namespace Tundralis::Gameplay::Companion
