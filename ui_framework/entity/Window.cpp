/*
 * Lets tooltips and hints follow the window they were opened over, through two separate events
 * that are raised as the window starts hiding.
 */
#include "ui_framework/entity/Window.h"

#include <utility>

namespace Brask::UICore {

Engine::SubscriptionId Window::SubscribeTooltipOwnerHidingStarted(ITooltipsOwner::Handler handler) {
    return TooltipOwnerHidingStarted.Subscribe(std::move(handler));
}

void Window::UnsubscribeTooltipOwnerHidingStarted(Engine::SubscriptionId id) { TooltipOwnerHidingStarted.Unsubscribe(id); }

Engine::SubscriptionId Window::SubscribeHintsOwnerHidingStarted(IHintsOwner::Handler handler) {
    return HintsOwnerHidingStarted.Subscribe(std::move(handler));
}

void Window::UnsubscribeHintsOwnerHidingStarted(Engine::SubscriptionId id) { HintsOwnerHidingStarted.Unsubscribe(id); }

// Called from Notify before the bridge's and the entity's own hiding events, so tooltips and hints
// hear of it first. An override that skips this leaves them open.
void Window::OnHidingStarted() {
    TooltipOwnerHidingStarted.Raise(this);
    HintsOwnerHidingStarted.Raise(this);
}

}  // namespace Brask::UICore
