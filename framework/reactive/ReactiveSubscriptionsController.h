#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "framework/BraskLogger.h"
#include "framework/reactive/IReactivePropertyObserver.h"
#include "framework/reactive/IReactivePropertyRootObserver.h"
#include "framework/reactive/ReactivePropertyHandler.h"
#include "framework/reactive/ReactivePropertyHandlersPool.h"
#include "framework/reactive/ReactiveSource.h"
#include "framework/reactive/ReactiveView.h"
#include "platform/core/OrderedMap.h"

namespace Brask::Reactive {

// The binding table of one root observer: for every view bound through it,
// the view's registered source and its bindings.
template <typename TObserver>
class ReactiveSubscriptionsController {
    static_assert(std::is_base_of_v<IReactivePropertyRootObserver, TObserver>,
                  "the observer must be a root observer");

public:
    explicit ReactiveSubscriptionsController(TObserver* observer) : _observer(observer) {}
    // Bindings go back to the pool; sources are left alone (disposing them is
    // what UnsubscribeAllReactive is for).
    ~ReactiveSubscriptionsController() {
        for (auto& [view, handlers] : _reactivePropertyHandlersByView)
            for (ReactivePropertyHandler* handler : handlers) ReactivePropertyHandlersPool::ReleaseAndDispose(handler);
    }
    ReactiveSubscriptionsController(const ReactiveSubscriptionsController&) = delete;
    ReactiveSubscriptionsController& operator=(const ReactiveSubscriptionsController&) = delete;

    // A new source for the observer itself drops every view; for another view
    // it disposes that view's previous source and releases its bindings.
    void RegisterSource(const ReactiveSource& reactiveSource, ReactiveView view) {
        if (view == ReactiveView(_observer)) {
            UnsubscribeAllReactive();
            _reactiveSourcesByView.insert_or_assign(view.Get(), reactiveSource);
            return;
        }
        // Taken out before any source code runs, so a re-entrant call sees a
        // consistent table.
        if (auto found = _reactiveSourcesByView.find(view.Get()); found != _reactiveSourcesByView.end()) {
            const ReactiveSource previous = std::move(found->second);
            _reactiveSourcesByView.erase(view.Get());
            previous.Dispose();
        }
        ReleaseView(view);
        _reactiveSourcesByView.insert_or_assign(view.Get(), reactiveSource);
    }

    template <typename T>
    void Subscribe(IReactiveProperty<T>* property, ReactiveView view,
                   std::type_identity_t<std::function<void(const T&)>> handler, bool callImmediately) {
        SubscribeObservable(property, view, MakeReactiveAction(property, std::move(handler)), callImmediately,
                            ReactiveKindName<T>::Get());
    }

    template <typename T>
    void Subscribe(IReactiveListProperty<T>* list, ReactiveView view,
                   std::type_identity_t<std::function<void(const IReactiveListProperty<T>&)>> handler,
                   bool callImmediately) {
        SubscribeObservable(list, view, MakeReactiveAction(list, std::move(handler)), callImmediately,
                            ReactiveKindName<T>::Get());
    }

    // The typed subscribe once the handler is wrapped: reports a view without
    // a source, then binds all the same.
    void SubscribeObservable(IChangeable* observableProperty, ReactiveView view, std::function<void()> action,
                             bool callImmediately, std::string_view kindName) {
        if (!HasSource(view)) BraskLogger::LogError(MissingSourceMessage(kindName));
        SubscribeInternal(observableProperty, view, std::move(action), callImmediately);
    }

    void SubscribeInternal(IChangeable* observableProperty, ReactiveView view, std::function<void()> action,
                           bool callImmediately) {
        // Taken first: a failing first call leaves nothing recorded.
        ReactivePropertyHandler* handler = ReactivePropertyHandlersPool::Get(
            static_cast<IReactivePropertyRootObserver*>(_observer), observableProperty, std::move(action),
            callImmediately);
        _reactivePropertyHandlersByView[view.Get()].push_back(handler);
    }

    // Releases the view's bindings; its source stays recorded.
    void Unsubscribe(ReactiveView view) { ReleaseView(view); }

    // Disposes every source and releases every binding.
    void UnsubscribeAllReactive() {
        auto sources = std::move(_reactiveSourcesByView);
        auto handlers = std::move(_reactivePropertyHandlersByView);
        _reactiveSourcesByView.clear();
        _reactivePropertyHandlersByView.clear();
        for (auto& [view, source] : sources) source.Dispose();
        for (auto& [view, list] : handlers)
            for (ReactivePropertyHandler* handler : list) ReactivePropertyHandlersPool::ReleaseAndDispose(handler);
    }

    bool HasSource(ReactiveView view) const {
        auto found = _reactiveSourcesByView.find(view.Get());
        return found != _reactiveSourcesByView.end() && found->second.IsPresent();
    }
    size_t BindingCount(ReactiveView view) const {
        auto found = _reactivePropertyHandlersByView.find(view.Get());
        return found == _reactivePropertyHandlersByView.end() ? 0 : found->second.size();
    }
    TObserver* Observer() const { return _observer; }

    static std::string MissingSourceMessage(std::string_view kindName) {
        return "ReactiveSubscriptionsController.Subscribe<" + std::string(kindName) + ">() error: " +
               "there is no _reactiveSource! Call RegisterSource() before subscription";
    }

private:
    void ReleaseView(ReactiveView view) {
        auto found = _reactivePropertyHandlersByView.find(view.Get());
        if (found == _reactivePropertyHandlersByView.end()) return;
        std::vector<ReactivePropertyHandler*> handlers = std::move(found->second);
        _reactivePropertyHandlersByView.erase(view.Get());
        for (ReactivePropertyHandler* handler : handlers) ReactivePropertyHandlersPool::ReleaseAndDispose(handler);
    }

    Engine::OrderedMap<const void*, std::vector<ReactivePropertyHandler*>> _reactivePropertyHandlersByView;
    TObserver* _observer;
    Engine::OrderedMap<const void*, ReactiveSource> _reactiveSourcesByView;
};

}  // namespace Brask::Reactive
