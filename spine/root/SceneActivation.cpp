/*
 * Looks the scenes model up anew through the holder on each call, so no pointer to it is kept
 * between subscribing and unsubscribing.
 */
#include "spine/root/SceneActivation.h"

#include <utility>

#include "spine/models/IModelsHolder.h"
#include "spine/scenes/ScenesModel.h"

namespace Tundralis {

Engine::SubscriptionId SceneActivation::Subscribe(IModelsHolder& models, std::function<void(Scene)> handler) {
    if (ScenesModel* scenes = models.Get<ScenesModel>(true)) return scenes->SceneActivated.Subscribe(std::move(handler));
    return 0;
}

void SceneActivation::Unsubscribe(IModelsHolder& models, Engine::SubscriptionId id) {
    // With no model found, the id is simply dropped.
    if (ScenesModel* scenes = models.Get<ScenesModel>(true)) scenes->SceneActivated.Unsubscribe(id);
}

}  // namespace Tundralis
