#pragma once

#include <functional>

#include "platform/assets/ScriptableObject.h"
#include "platform/core/Event.h"

namespace Tundralis {

// Settings assets that carry one event between objects that share only the
// asset. EventChannelSO<> is the base of every channel; EventChannelSO<T>
// carries a payload. Listeners exist at run time only and stay until their
// owners remove them (the asset is shared by every scene that uses it).
template <typename T = void>
class EventChannelSO;

template <>
class EventChannelSO<void> : public Engine::ScriptableObject {};

template <typename T>
class EventChannelSO : public EventChannelSO<> {
public:
    Engine::Event<const T&> OnEvent;

    Engine::SubscriptionId AddListener(std::function<void(const T&)> action) {
        return OnEvent.Subscribe(std::move(action));
    }
    void RemoveListener(Engine::SubscriptionId action) { OnEvent.Unsubscribe(action); }
    void InvokeEvent(const T& data) { OnEvent.Raise(data); }
};

}  // namespace Tundralis
