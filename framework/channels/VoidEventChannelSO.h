#pragma once

#include <functional>

#include "framework/channels/EventChannelSO.h"
#include "platform/core/Event.h"

namespace Tundralis {

// The payload-free channel: one side raises, the other listens.
class VoidEventChannelSO : public EventChannelSO<> {
public:
    Engine::Event<> OnEvent;

    Engine::SubscriptionId AddListener(std::function<void()> action) { return OnEvent.Subscribe(std::move(action)); }
    void RemoveListener(Engine::SubscriptionId action) { OnEvent.Unsubscribe(action); }
    void InvokeEvent() { OnEvent.Raise(); }
};

}  // namespace Tundralis
