#pragma once

#include <functional>

#include "platform/core/Event.h"

namespace Brask::UICore {

class UIEntity;

// The global lifecycle events of every UI entity, as features see them:
// they may listen, only the entities' notify step raises.
class IUICallbacksBridge {
public:
    using Handler = std::function<void(UIEntity*)>;

    virtual ~IUICallbacksBridge() = default;

    virtual Engine::SubscriptionId SubscribeUIEntityShowingCompleted(Handler handler) = 0;
    virtual void UnsubscribeUIEntityShowingCompleted(Engine::SubscriptionId id) = 0;
    virtual Engine::SubscriptionId SubscribeUIEntityShowingStarted(Handler handler) = 0;
    virtual void UnsubscribeUIEntityShowingStarted(Engine::SubscriptionId id) = 0;
    virtual Engine::SubscriptionId SubscribeUIEntityHidingCompleted(Handler handler) = 0;
    virtual void UnsubscribeUIEntityHidingCompleted(Engine::SubscriptionId id) = 0;
    virtual Engine::SubscriptionId SubscribeUIEntityHidingStarted(Handler handler) = 0;
    virtual void UnsubscribeUIEntityHidingStarted(Engine::SubscriptionId id) = 0;
    virtual Engine::SubscriptionId SubscribeUIEntityReleased(Handler handler) = 0;
    virtual void UnsubscribeUIEntityReleased(Engine::SubscriptionId id) = 0;
};

}  // namespace Brask::UICore
