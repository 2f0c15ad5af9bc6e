#pragma once

#include <functional>
#include <memory>
#include <string_view>

#include "framework/reactive/IAliveStateProvider.h"
#include "framework/reactive/IReactivePropertyRootObserver.h"
#include "framework/reactive/ReactiveSubscriptionsController.h"
#include "platform/core/Component.h"

namespace Brask::Reactive {

// A scene component that views bind through. Its bindings die with it: once
// it is destroyed, or not alive (its IsAlive when it provides one, else its
// own active flag), the next change disposes a binding instead of calling it.
// A poolable observer drops everything when disabled. Subclasses overriding
// OnDisable or OnDestroy call these first.
class ComponentReactiveObserver : public Engine::Component, public IReactivePropertyRootObserver {
public:
    ComponentReactiveObserver();
    ~ComponentReactiveObserver() override;

    bool IsReactivePropertyObserverAlive() const override;
    void SubscribeObservable(IChangeable* observableProperty, ReactiveView view, std::function<void()> action,
                             bool callImmediately, std::string_view kindName) override;
    void RegisterReactiveSourceObject(const ReactiveSource& current, const ReactiveSource& next, ReactiveView view,
                                      const std::function<void()>& storeField) override;
    void Unsubscribe(ReactiveView view) override;

    // Created on first use.
    ReactiveSubscriptionsController<ComponentReactiveObserver>& GetReactiveSubscriptionsController();
    bool HasReactiveSubscriptionsController() const { return _reactiveSubscriptionsController != nullptr; }

protected:
    void OnDisable() override;
    void OnDestroy() override;

private:
    const IAliveStateProvider* AliveProvider() const;

    std::unique_ptr<ReactiveSubscriptionsController<ComponentReactiveObserver>> _reactiveSubscriptionsController;
    // The dynamic type is fixed once constructed; looked up on first check.
    mutable const IAliveStateProvider* _aliveProvider = nullptr;
    mutable bool _aliveProviderKnown = false;
};

}  // namespace Brask::Reactive
