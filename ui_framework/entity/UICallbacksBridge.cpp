/*
 * Passes each call through to the event of the same name on this object, so a listener that holds
 * only the interface hears what UIEntity::Notify raises on the concrete class.
 */
#include "ui_framework/entity/UICallbacksBridge.h"

#include <utility>

namespace Brask::UICore {

// The handler is moved into the event. The id that comes back belongs to this one event, so it has
// to go to the unsubscribe method of the same name, not to one of the other four.
Engine::SubscriptionId UICallbacksBridge::SubscribeUIEntityShowingCompleted(Handler handler) {
    return UIEntityShowingCompleted.Subscribe(std::move(handler));
}
void UICallbacksBridge::UnsubscribeUIEntityShowingCompleted(Engine::SubscriptionId id) {
    UIEntityShowingCompleted.Unsubscribe(id);
}
Engine::SubscriptionId UICallbacksBridge::SubscribeUIEntityShowingStarted(Handler handler) {
    return UIEntityShowingStarted.Subscribe(std::move(handler));
}
void UICallbacksBridge::UnsubscribeUIEntityShowingStarted(Engine::SubscriptionId id) {
    UIEntityShowingStarted.Unsubscribe(id);
}
Engine::SubscriptionId UICallbacksBridge::SubscribeUIEntityHidingCompleted(Handler handler) {
    return UIEntityHidingCompleted.Subscribe(std::move(handler));
}
void UICallbacksBridge::UnsubscribeUIEntityHidingCompleted(Engine::SubscriptionId id) {
    UIEntityHidingCompleted.Unsubscribe(id);
}
Engine::SubscriptionId UICallbacksBridge::SubscribeUIEntityHidingStarted(Handler handler) {
    return UIEntityHidingStarted.Subscribe(std::move(handler));
}
void UICallbacksBridge::UnsubscribeUIEntityHidingStarted(Engine::SubscriptionId id) {
    UIEntityHidingStarted.Unsubscribe(id);
}
// Handlers here run after the entity has dropped its bindings and cleared its lifecycle flags.
Engine::SubscriptionId UICallbacksBridge::SubscribeUIEntityReleased(Handler handler) {
    return UIEntityReleased.Subscribe(std::move(handler));
}
void UICallbacksBridge::UnsubscribeUIEntityReleased(Engine::SubscriptionId id) { UIEntityReleased.Unsubscribe(id); }

}  // namespace Brask::UICore
