/*
 * Passes binding calls on to one subscriptions controller and decides whether this component still
 * counts as alive for them. A registered source is also listed on an OnDestroyDisposer of the same
 * game object, which ties its disposal to that object's destruction. The controller is made on
 * demand, so the disable and destroy hooks check for it first rather than create one just to empty
 * it.
 */
#include "framework/reactive/ComponentReactiveObserver.h"

#include <utility>

#include "framework/reactive/IPoolable.h"
#include "framework/reactive/OnDestroyDisposer.h"
#include "platform/core/GameObject.h"

namespace Brask::Reactive {

ComponentReactiveObserver::ComponentReactiveObserver() = default;
ComponentReactiveObserver::~ComponentReactiveObserver() = default;

// The flag is separate from the pointer because null is a valid cached answer. A first call from a
// base constructor would cache the wrong answer, since the dynamic type is not complete there.
const IAliveStateProvider* ComponentReactiveObserver::AliveProvider() const {
    if (!_aliveProviderKnown) {
        _aliveProvider = dynamic_cast<const IAliveStateProvider*>(this);
        _aliveProviderKnown = true;
    }
    return _aliveProvider;
}

bool ComponentReactiveObserver::IsReactivePropertyObserverAlive() const {
    const Engine::GameObject* object = GetGameObject();
    if (object == nullptr) return false;
    // A provider's answer outranks the active flag: a copy from TypesPool::Get is inactive yet
    // marked alive, so its bindings already run before it is shown.
    if (const IAliveStateProvider* provider = AliveProvider()) return provider->IsAlive();
    return object->IsActiveSelf();
}

ReactiveSubscriptionsController<ComponentReactiveObserver>&
ComponentReactiveObserver::GetReactiveSubscriptionsController() {
    if (_reactiveSubscriptionsController == nullptr)
        _reactiveSubscriptionsController =
            std::make_unique<ReactiveSubscriptionsController<ComponentReactiveObserver>>(this);
    return *_reactiveSubscriptionsController;
}

void ComponentReactiveObserver::SubscribeObservable(IChangeable* observableProperty, ReactiveView view,
                                                    std::function<void()> action, bool callImmediately,
                                                    std::string_view kindName) {
    GetReactiveSubscriptionsController().SubscribeObservable(observableProperty, view, std::move(action),
                                                             callImmediately, kindName);
}

void ComponentReactiveObserver::RegisterReactiveSourceObject(const ReactiveSource& current,
                                                             const ReactiveSource& next, ReactiveView view,
                                                             const std::function<void()>& storeField) {
    // The same object again changes nothing and keeps the bindings.
    if (current.IsPresent() && current.IsSameAs(next)) return;

    auto* disposer = GetComponent<OnDestroyDisposer>();
    if (disposer == nullptr) disposer = GetGameObject()->AddComponent<OnDestroyDisposer>();
    // The old source is only taken off the list, not disposed here; the object's destruction no
    // longer reaches it through this entry.
    if (current.Disposable() != nullptr) disposer->UnregisterDisposable(current.Disposable());
    if (next.Disposable() != nullptr) disposer->RegisterDisposable(next.SharedDisposable());

    // Stored before RegisterSource, so code reached from there finds the new source in the
    // caller's field.
    storeField();
    GetReactiveSubscriptionsController().RegisterSource(next, view);
}

void ComponentReactiveObserver::Unsubscribe(ReactiveView view) { GetReactiveSubscriptionsController().Unsubscribe(view); }

void ComponentReactiveObserver::OnDisable() {
    // Observers that are not poolable keep their bindings here; without a provider, a change while
    // inactive then disposes the binding it reaches.
    if (_reactiveSubscriptionsController != nullptr && dynamic_cast<IPoolable*>(this) != nullptr)
        _reactiveSubscriptionsController->UnsubscribeAllReactive();
}

void ComponentReactiveObserver::OnDestroy() {
    if (_reactiveSubscriptionsController != nullptr) _reactiveSubscriptionsController->UnsubscribeAllReactive();
}

}  // namespace Brask::Reactive
