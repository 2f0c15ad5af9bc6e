#include "framework/reactive/ReactivePropertyHandler.h"

#include <utility>

#include "framework/BraskLogger.h"

namespace Brask::Reactive {

namespace {
std::uint64_t NextHandlerId() {
    static std::uint64_t last = 0;
    return ++last;
}

// The observer's reference as the last bind made it: a view binds dozens of
// values in a row through one observer, and making the reference casts the
// interface to its scene object. Kept only while that object lives, so an
// address a later object reuses is cast afresh.
Engine::Ref<IReactivePropertyRootObserver> ObserverRef(IReactivePropertyRootObserver* observer) {
    static thread_local Engine::Ref<IReactivePropertyRootObserver> last;
    if (observer == nullptr) return {};
    if (last.Get() != observer) last = Engine::Ref<IReactivePropertyRootObserver>(observer);
    return last;
}
}  // namespace

ReactivePropertyHandler::ReactivePropertyHandler() : _id(NextHandlerId()) {}

ReactivePropertyHandler::~ReactivePropertyHandler() {
    if (_subscription != 0 && !_changedToken.expired()) _observableProperty->Changed.Unsubscribe(_subscription);
}

void ReactivePropertyHandler::Bind(IReactivePropertyRootObserver* observer, IChangeable* observableProperty,
                                   std::function<void()> action, bool callImmediately) {
    if (observableProperty == nullptr) BraskLogger::LogError("observableProperty is null");
    ++_generation;
    _observer = ObserverRef(observer);
    _observableProperty = observableProperty;
    if (_action != nullptr && _action.use_count() == 1) *_action = std::move(action);
    else _action = std::make_shared<std::function<void()>>(std::move(action));

    if (callImmediately && *_action) {
        const std::shared_ptr<std::function<void()>> running = _action;
        (*running)();
    }

    if (_observableProperty != nullptr) {
        _changedToken = _observableProperty->Changed.Token();
        _subscription = _observableProperty->Changed.Subscribe(
            [this, generation = _generation] { OnChanged(generation); });
    }
}

bool ReactivePropertyHandler::Check() const {
    IReactivePropertyRootObserver* observer = _observer.Get();
    return observer != nullptr && observer->IsReactivePropertyObserverAlive();
}

void ReactivePropertyHandler::OnChanged(std::uint32_t generation) {
    if (generation != _generation) return;
    OnObservablePropertyChanged();
}

void ReactivePropertyHandler::OnObservablePropertyChanged() {
    if (!Check()) {
        Dispose();
        return;
    }
    const std::shared_ptr<std::function<void()>> running = _action;
    if (running != nullptr && *running) (*running)();
}

void ReactivePropertyHandler::Dispose() {
    if (_subscription != 0 && !_changedToken.expired()) _observableProperty->Changed.Unsubscribe(_subscription);
    _subscription = 0;
    _changedToken.reset();
    _observableProperty = nullptr;
    _observer.Reset();
    if (_action != nullptr) {
        if (_action.use_count() == 1) *_action = nullptr;  // keep the holder for the next Bind
        else _action.reset();
    }
    ++_generation;
}

}  // namespace Brask::Reactive
