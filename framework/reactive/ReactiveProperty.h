#pragma once

#include <utility>

#include "framework/reactive/IReactiveProperty.h"
#include "framework/reactive/ReactiveValueTraits.h"

namespace Brask::Reactive {

// An observable value: assigning raises Changed only when the value really
// changed by its kind's rule (ReactiveValueTraits). The new value is stored
// before the listeners run; a listener that throws ends the raise and the
// value stays stored.
template <typename T>
class ReactiveProperty : public IReactiveProperty<T> {
public:
    using Traits = ReactiveValueTraits<T>;

    ReactiveProperty() : _value(Traits::Default()) {}
    explicit ReactiveProperty(T value) : _value(std::move(value)) {}

    const T& Value() const override { return _value; }

    void SetValue(T value) {
        // A property holding nothing counts every assignment as a change.
        if (!Traits::IsEmpty(_value) && Traits::Equals(_value, value)) return;
        _value = std::move(value);
        this->Changed.Raise();
    }

    void SetForced(T value) {
        _value = std::move(value);
        this->Changed.Raise();
    }

private:
    T _value;
};

}  // namespace Brask::Reactive
