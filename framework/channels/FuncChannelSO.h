#pragma once

#include <functional>
#include <utility>

#include "framework/channels/EventChannelSO.h"
#include "framework/reactive/ReactiveValueTraits.h"
#include "platform/core/Event.h"

namespace Tundralis {

// A channel whose listeners answer: InvokeEvent calls each in order and
// returns the last answer, or the kind's default with no listener.
template <typename T>
class FuncChannelSO : public EventChannelSO<> {
public:
    // Each listener writes its answer over the previous one.
    Engine::Event<T&> OnEvent;

    Engine::SubscriptionId AddListener(std::function<T()> function) {
        return OnEvent.Subscribe([function = std::move(function)](T& answer) { answer = function(); });
    }
    void RemoveListener(Engine::SubscriptionId function) { OnEvent.Unsubscribe(function); }

    T InvokeEvent() {
        T answer = Brask::Reactive::ReactiveValueTraits<T>::Default();
        OnEvent.Raise(answer);
        return answer;
    }
};

}  // namespace Tundralis
