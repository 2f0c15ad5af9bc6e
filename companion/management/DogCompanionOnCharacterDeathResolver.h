#pragma once

#include "companion/management/CompanionManageBaseResolver.h"
#include "companion/management/ICompanionManageResolver.h"
#include "platform/core/Event.h"
#include "platform/core/Object.h"

namespace Tundralis::Gameplay {
class Character;
}

namespace Tundralis::Gameplay::Companion {

// Brings the dog back to the player after the player respawns: the unstuck
// request, set directly (the current state is not force-quit).
class DogCompanionOnCharacterDeathResolver : public CompanionManageBaseResolver,
                                             public ICompanionOnCharacterDeathResolver {
public:
    DogCompanionOnCharacterDeathResolver(IModelsHolder& models, Gameplay::Character* character);

    FriendshipableObjectId CompanionId() const override { return FriendshipableObjectId::DogCompanion; }
    // Waits for the player's next respawn.
    void ResolveCompanionStateOnCharacterDeath() override;

protected:
    void OnCompanionSpawned() override {}

private:
    void AfterSpawn();

    Engine::Ref<Gameplay::Character> _character;
    Engine::Subscription _respawned;
};

}  // namespace Tundralis::Gameplay::Companion
