#pragma once

#include <utility>
#include <vector>

#include "framework/ArgumentError.h"
#include "framework/reactive/ReactiveValueTraits.h"
#include "platform/core/Event.h"
#include "platform/core/Time.h"

namespace Brask {

// Recognises a fixed order of inputs, each arriving within the maximum time
// after the previous one (unscaled seconds). A wrong input restarts the
// order without being tried as its first value.
template <typename T>
class Sequence {
public:
    Engine::Event<> FullyMatched;

    explicit Sequence(std::vector<T> values) : _values(std::move(values)) {
        if (_values.empty()) throw ArgumentError("A sequence needs at least one value.", "values");
    }

    // With the default of 0, any time between two inputs restarts the order.
    void SetMaxTimeBetweenChecks(float time) { _maxTimeBetweenChecks = time; }

    // True when this input completed the order.
    bool TryMatch(const T& value) {
        const float now = Engine::Time::UnscaledTime();
        if (now - _previousCheckTime > _maxTimeBetweenChecks) Reset();
        _previousCheckTime = now;
        if (Reactive::ReactiveValueTraits<T>::Equals(_values[static_cast<size_t>(_index)], value)) ++_index;
        else _index = 0;
        if (_index == static_cast<int>(_values.size())) {
            FullyMatched.Raise();
            Reset();
            return true;
        }
        return false;
    }

    void Reset() { _index = 0; }

    int MatchedCount() const { return _index; }

private:
    std::vector<T> _values;
    int _index = 0;
    float _maxTimeBetweenChecks = 0.0f;
    float _previousCheckTime = 0.0f;
};

}  // namespace Brask
