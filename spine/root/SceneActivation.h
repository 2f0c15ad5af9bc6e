#pragma once

#include <functional>

#include "platform/core/Event.h"
#include "spine/scenes/Scene.h"

namespace Tundralis {

class IModelsHolder;

// A state's hold on the scenes model's SceneActivated event, found through
// the holder (the scenes model is persistent, so the same one every time).
class SceneActivation {
public:
    // 0 when the holder has no scenes model.
    static Engine::SubscriptionId Subscribe(IModelsHolder& models, std::function<void(Scene)> handler);
    static void Unsubscribe(IModelsHolder& models, Engine::SubscriptionId id);
};

}  // namespace Tundralis
