#pragma once

#include <functional>

#include "platform/core/Event.h"

namespace Brask::UICore {

// Something hints are opened over; they close when it starts hiding.
class IHintsOwner {
public:
    using Handler = std::function<void(IHintsOwner*)>;

    virtual ~IHintsOwner() = default;
    virtual Engine::SubscriptionId SubscribeHintsOwnerHidingStarted(Handler handler) = 0;
    virtual void UnsubscribeHintsOwnerHidingStarted(Engine::SubscriptionId id) = 0;
};

}  // namespace Brask::UICore
