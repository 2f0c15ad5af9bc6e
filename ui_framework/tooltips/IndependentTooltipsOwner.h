#pragma once

#include <utility>

#include "platform/core/Event.h"
#include "ui_framework/entity/ITooltipsOwner.h"

namespace Brask::UICore {

// Stands for the absent owner of tooltips shown without one; nothing raises
// its event, so its tooltips close only by hide, input or ReleaseAll.
class IndependentTooltipsOwner final : public ITooltipsOwner {
public:
    Engine::SubscriptionId SubscribeTooltipOwnerHidingStarted(Handler handler) override {
        return TooltipOwnerHidingStarted.Subscribe(std::move(handler));
    }
    void UnsubscribeTooltipOwnerHidingStarted(Engine::SubscriptionId id) override {
        TooltipOwnerHidingStarted.Unsubscribe(id);
    }

    Engine::Event<ITooltipsOwner*> TooltipOwnerHidingStarted;
};

}  // namespace Brask::UICore
