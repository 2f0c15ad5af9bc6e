#pragma once

#include "platform/core/Event.h"
#include "platform/core/Object.h"
#include "spine/settings/remote/FriendshipableObjectId.h"

namespace Tundralis {
class IModelsHolder;
}

namespace Tundralis::Gameplay::Companion {

class Companion;
class CompanionsSpawnModel;

// The base of the dog's management resolvers: it finds the companion of its
// id, at once when it has spawned, else when the spawn model announces it,
// and then calls OnCompanionSpawned.
class CompanionManageBaseResolver {
public:
    virtual ~CompanionManageBaseResolver() = default;
    CompanionManageBaseResolver(const CompanionManageBaseResolver&) = delete;
    CompanionManageBaseResolver& operator=(const CompanionManageBaseResolver&) = delete;

protected:
    CompanionManageBaseResolver(IModelsHolder& models, FriendshipableObjectId companionId);

    // The subclass's constructor calls it last (its OnCompanionSpawned is
    // not reachable from this constructor).
    void WatchCompanion();
    virtual void OnCompanionSpawned() = 0;

    Companion* GetCompanion() const { return _companion.Get(); }
    void ForgetCompanion() { _companion = nullptr; }

    IModelsHolder& _models;
    CompanionsSpawnModel* _companionsSpawnModel = nullptr;

private:
    FriendshipableObjectId _id;
    Engine::Ref<Companion> _companion;
    Engine::Subscription _spawned;
};

}  // namespace Tundralis::Gameplay::Companion
