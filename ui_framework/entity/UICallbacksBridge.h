/*
 * Holds the events that all entities sharing this bridge raise, and implements the listening
 * interface on top of them. Code with the concrete type can raise an event, while code given the
 * interface can only subscribe and unsubscribe.
 */
#pragma once

#include "platform/core/Event.h"
#include "ui_framework/entity/IUICallbacksBridge.h"

namespace Brask::UICore {

class UIEntity;

// One per facade, handed to every controller and command; entities raise
// these from their notify step.
class UICallbacksBridge final : public IUICallbacksBridge {
public:
    // Raised before the entity sets its fully visible flag, so on a first show a listener still
    // reads IsFullyVisible() as false.
    Engine::Event<UIEntity*> UIEntityShowingCompleted;
    Engine::Event<UIEntity*> UIEntityShowingStarted;
    // Raised while IsVisible() is still true, because the flag drops only afterwards.
    Engine::Event<UIEntity*> UIEntityHidingCompleted;
    Engine::Event<UIEntity*> UIEntityHidingStarted;
    Engine::Event<UIEntity*> UIEntityReleased;

    Engine::SubscriptionId SubscribeUIEntityShowingCompleted(Handler handler) override;
    void UnsubscribeUIEntityShowingCompleted(Engine::SubscriptionId id) override;
    Engine::SubscriptionId SubscribeUIEntityShowingStarted(Handler handler) override;
    void UnsubscribeUIEntityShowingStarted(Engine::SubscriptionId id) override;
    Engine::SubscriptionId SubscribeUIEntityHidingCompleted(Handler handler) override;
    void UnsubscribeUIEntityHidingCompleted(Engine::SubscriptionId id) override;
    Engine::SubscriptionId SubscribeUIEntityHidingStarted(Handler handler) override;
    void UnsubscribeUIEntityHidingStarted(Engine::SubscriptionId id) override;
    Engine::SubscriptionId SubscribeUIEntityReleased(Handler handler) override;
    void UnsubscribeUIEntityReleased(Engine::SubscriptionId id) override;
};

}  // namespace Brask::UICore
