#pragma once

#include <functional>

#include "platform/core/Event.h"

namespace Brask::UICore {

// Something tooltips are opened over; they close when it starts hiding.
class ITooltipsOwner {
public:
    using Handler = std::function<void(ITooltipsOwner*)>;

    virtual ~ITooltipsOwner() = default;
    virtual Engine::SubscriptionId SubscribeTooltipOwnerHidingStarted(Handler handler) = 0;
    virtual void UnsubscribeTooltipOwnerHidingStarted(Engine::SubscriptionId id) = 0;
};

}  // namespace Brask::UICore
