/*
 * Finds the two keys around a time and blends their values and tangents with the cubic Hermite
 * polynomials.
 */
#include "platform/core/AnimationCurve.h"

#include <cstddef>

namespace Engine {

float AnimationCurve::Evaluate(float time) const {
    if (_keys.empty()) return 0.0f;
    if (time <= _keys.front().time) return _keys.front().value;
    if (time >= _keys.back().time) return _keys.back().value;
    // Keys must be in ascending time order for this scan.
    std::size_t next = 1;
    while (next < _keys.size() && _keys[next].time < time) ++next;
    const Keyframe& a = _keys[next - 1];
    const Keyframe& b = _keys[next];
    const float span = b.time - a.time;
    if (span <= 0.0f) return b.value;
    const float t = (time - a.time) / span;
    const float t2 = t * t;
    const float t3 = t2 * t;
    // Tangents are slopes per time unit, so span scales them. With zero tangents, t = 0.5 gives
    // the mean of both values.
    return (2 * t3 - 3 * t2 + 1) * a.value + (t3 - 2 * t2 + t) * span * a.outTangent + (-2 * t3 + 3 * t2) * b.value +
           (t3 - t2) * span * b.inTangent;
}

}  // namespace Engine
