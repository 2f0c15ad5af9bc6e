#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "framework/IDisposable.h"
#include "framework/reactive/IChangeable.h"
#include "framework/reactive/IReactivePropertyRootObserver.h"
#include "platform/core/Event.h"
#include "platform/core/Object.h"

namespace Brask::Reactive {

class ReactivePropertyHandlersPool;

// One binding: listens to one observable and runs its action while the root
// observer is alive; once the observer is gone or not alive, the next change
// disposes the binding instead. Bindings are recycled by
// ReactivePropertyHandlersPool, which owns them.
class ReactivePropertyHandler final : public IDisposable {
public:
    ReactivePropertyHandler();
    ~ReactivePropertyHandler() override;
    ReactivePropertyHandler(const ReactivePropertyHandler&) = delete;
    ReactivePropertyHandler& operator=(const ReactivePropertyHandler&) = delete;

    // Runs the action once at once when asked (before listening, so a change
    // made by that call is not delivered), then listens.
    void Bind(IReactivePropertyRootObserver* observer, IChangeable* observableProperty, std::function<void()> action,
              bool callImmediately);
    // The root observer still exists and answers alive.
    bool Check() const;
    void OnObservablePropertyChanged();
    void Dispose() override;

    bool IsListening() const { return _subscription != 0; }
    bool IsPooled() const { return _pooled; }
    std::uint64_t Id() const { return _id; }

private:
    friend class ReactivePropertyHandlersPool;

    void OnChanged(std::uint32_t generation);

    Engine::Ref<IReactivePropertyRootObserver> _observer;
    IChangeable* _observableProperty = nullptr;
    // Shared with a call under way, so releasing or rebinding the binding
    // from inside its own action never destroys the running callable.
    std::shared_ptr<std::function<void()>> _action;
    // Tells whether the observable's event still exists before unhooking.
    std::weak_ptr<void> _changedToken;
    Engine::SubscriptionId _subscription = 0;
    // Changes on every Bind and Dispose: a call queued in a raise for an
    // earlier use of this object is ignored.
    std::uint32_t _generation = 0;
    std::uint64_t _id;
    bool _pooled = false;
};

}  // namespace Brask::Reactive
