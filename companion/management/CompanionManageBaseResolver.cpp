/*
 * Looks up the spawn model at construction and later ties the resolver to the companion of its id,
 * either straight from that model or through its spawn event. Without a spawn model the companion
 * stays null and OnCompanionSpawned is not called.
 */
#include "companion/management/CompanionManageBaseResolver.h"

#include "companion/Companion.h"
#include "companion/spawn/CompanionsSpawnModel.h"
#include "spine/models/FindModel.h"

namespace Tundralis::Gameplay::Companion {

CompanionManageBaseResolver::CompanionManageBaseResolver(IModelsHolder& models, FriendshipableObjectId companionId)
    : _models(models), _companionsSpawnModel(FindModel<CompanionsSpawnModel>(models)), _id(companionId) {}

void CompanionManageBaseResolver::WatchCompanion() {
    if (_companionsSpawnModel == nullptr) return;
    if (Companion* companion = _companionsSpawnModel->GetCompanion(_id)) {
        _companion = companion;
        OnCompanionSpawned();
        return;
    }
    // The subscription stays after a match, so a later spawn of the same id replaces the companion
    // and calls OnCompanionSpawned again.
    _spawned = Engine::Subscription(_companionsSpawnModel->CompanionSpawned, [this](Companion& companion) {
        if (companion.GetFriendshipableObjectId() != _id) return;
        _companion = &companion;
        OnCompanionSpawned();
    });
}

}  // namespace Tundralis::Gameplay::Companion
