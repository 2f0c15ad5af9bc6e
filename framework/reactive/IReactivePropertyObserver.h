#pragma once

#include <functional>
#include <memory>
#include <string_view>
#include <type_traits>
#include <utility>

#include "framework/reactive/IChangeable.h"
#include "framework/reactive/IReactiveListProperty.h"
#include "framework/reactive/IReactiveProperty.h"
#include "framework/reactive/ReactiveListProperty.h"
#include "framework/reactive/ReactiveKindName.h"
#include "framework/reactive/ReactiveSource.h"
#include "framework/reactive/ReactiveView.h"

namespace Brask::Reactive {

// The action a binding runs: it reads the observable when it runs. Bound to a
// missing observable (reported by the binding) it still runs, with the value
// type's default or an empty list, so a view shows its empty state.
template <typename T>
std::function<void()> MakeReactiveAction(IReactiveProperty<T>* property, std::function<void(const T&)> handler) {
    if (!handler) return nullptr;
    if (property == nullptr) return [handler = std::move(handler)] { handler(T{}); };
    return [property, handler = std::move(handler)] { handler(property->Value()); };
}

template <typename T>
std::function<void()> MakeReactiveAction(IReactiveListProperty<T>* list,
                                         std::function<void(const IReactiveListProperty<T>&)> handler) {
    if (!handler) return nullptr;
    if (list == nullptr) {
        return [handler = std::move(handler)] {
            const ReactiveListProperty<T> empty;
            handler(empty);
        };
    }
    return [list, handler = std::move(handler)] { handler(*list); };
}

// How views bind to observable values and lists. `view` is the object that
// owns the binding (the observer itself or a child view, compared by
// identity). A child view binds through its parent's observer, passing itself.
class IReactivePropertyObserver {
public:
    virtual ~IReactivePropertyObserver() = default;

    // Calls the handler at once with the current value, then after each change.
    template <typename T>
    void Subscribe(IReactiveProperty<T>* property, ReactiveView view,
                   std::type_identity_t<std::function<void(const T&)>> handler) {
        SubscribeObservable(property, view, MakeReactiveAction(property, std::move(handler)), true,
                            ReactiveKindName<T>::Get());
    }

    // The handler receives the list itself.
    template <typename T>
    void Subscribe(IReactiveListProperty<T>* list, ReactiveView view,
                   std::type_identity_t<std::function<void(const IReactiveListProperty<T>&)>> handler) {
        SubscribeObservable(list, view, MakeReactiveAction(list, std::move(handler)), true,
                            ReactiveKindName<T>::Get());
    }

    template <typename T>
    void SubscribeWithoutImmediateCall(IReactiveProperty<T>* property, ReactiveView view,
                                       std::type_identity_t<std::function<void(const T&)>> handler) {
        SubscribeObservable(property, view, MakeReactiveAction(property, std::move(handler)), false,
                            ReactiveKindName<T>::Get());
    }

    // reactiveSource is the caller's own field; it receives the new source
    // unless it already holds that same object.
    template <typename S>
    void RegisterReactiveSource(std::shared_ptr<S>& reactiveSource,
                                std::type_identity_t<std::shared_ptr<S>> newReactiveSource, ReactiveView view) {
        const ReactiveSource current(reactiveSource);
        const ReactiveSource next(newReactiveSource);
        RegisterReactiveSourceObject(current, next, view, [&] { reactiveSource = std::move(newReactiveSource); });
    }

    virtual void Unsubscribe(ReactiveView view) = 0;

    // The kind-independent forms the templates above end in.
    virtual void SubscribeObservable(IChangeable* observableProperty, ReactiveView view,
                                     std::function<void()> action, bool callImmediately,
                                     std::string_view kindName) = 0;
    // storeField puts the new source into the caller's field.
    virtual void RegisterReactiveSourceObject(const ReactiveSource& current, const ReactiveSource& next,
                                              ReactiveView view, const std::function<void()>& storeField) = 0;
};

}  // namespace Brask::Reactive
