/*
 * Turns a sorted list of keys into a value at a given time. Construction sorts the keys, and
 * Evaluate depends on that order both for its binary search and for the flat ends. The factories
 * build one or two keys, while Read checks content data first and then hands its keys to the same
 * constructor.
 */
#include "platform/animation/AnimationCurve.h"

#include <algorithm>
#include <cmath>

#include <nlohmann/json.hpp>

#include "platform/core/FieldReader.h"

namespace Engine {

AnimationCurve::AnimationCurve(std::vector<Key> keys) : _keys(std::move(keys)) {
    // A stable sort keeps keys of equal time in the order given, so a jump keeps its two sides.
    std::stable_sort(_keys.begin(), _keys.end(), [](const Key& a, const Key& b) { return a.time < b.time; });
}

AnimationCurve AnimationCurve::Linear(float timeStart, float valueStart, float timeEnd, float valueEnd) {
    // Equal times would make the slope divide by zero, so a single key with the start value is
    // kept.
    if (timeStart == timeEnd) return AnimationCurve({{timeStart, valueStart, 0, 0}});
    const float slope = (valueEnd - valueStart) / (timeEnd - timeStart);
    return AnimationCurve({{timeStart, valueStart, 0, slope}, {timeEnd, valueEnd, slope, 0}});
}

AnimationCurve AnimationCurve::Constant(float timeStart, float timeEnd, float value) {
    return AnimationCurve({{timeStart, value, 0, 0}, {timeEnd, value, 0, 0}});
}

AnimationCurve AnimationCurve::EaseInOut(float timeStart, float valueStart, float timeEnd, float valueEnd) {
    return AnimationCurve({{timeStart, valueStart, 0, 0}, {timeEnd, valueEnd, 0, 0}});
}

float AnimationCurve::Evaluate(float time) const {
    if (_keys.empty()) return 0.0f;
    // NaN compares false with everything, so without this test the search would return the end and
    // *next would read past the keys.
    if (time <= _keys.front().time || std::isnan(time)) return _keys.front().value;
    if (time >= _keys.back().time) return _keys.back().value;
    // Finds the first key strictly after time; where keys share a time, a becomes the later one.
    auto next = std::upper_bound(_keys.begin(), _keys.end(), time, [](float t, const Key& k) { return t < k.time; });
    const Key& b = *next;
    const Key& a = *(next - 1);
    const float span = b.time - a.time;
    if (span <= 0.0f) return b.value;
    const float t = (time - a.time) / span;
    const float t2 = t * t, t3 = t2 * t;
    // Tangents are per unit of time, hence the factor span. Keys (0, 0) and (2, 10) at time 0.5
    // give t = 0.25: flat tangents yield 1.5625, slopes of 5 yield 2.5, the straight line.
    const float h00 = 2 * t3 - 3 * t2 + 1, h10 = t3 - 2 * t2 + t, h01 = -2 * t3 + 3 * t2, h11 = t3 - t2;
    return h00 * a.value + h10 * span * a.outTangent + h01 * b.value + h11 * span * b.inTangent;
}

AnimationCurve AnimationCurve::Read(const FieldReader& fields, const char* field, AnimationCurve fallback) {
    const nlohmann::json* raw = fields.Raw(field);
    if (raw == nullptr) return fallback;
    if (!raw->is_array()) fields.Fail(field, "expected a list of keys");
    std::vector<Key> keys;
    float last = -INFINITY;
    for (const nlohmann::json& item : *raw) {
        if (!item.is_array() || (item.size() != 2 && item.size() != 4))
            fields.Fail(field, "a key is [time, value] or [time, value, inTangent, outTangent]");
        float values[4] = {0, 0, 0, 0};
        for (size_t i = 0; i < item.size(); ++i) {
            if (!item[i].is_number()) fields.Fail(field, "a key holds numbers");
            const double value = item[i].get<double>();
            if (!std::isfinite(value) || std::fabs(value) > 3.4e38) fields.Fail(field, "a key holds finite numbers");
            values[i] = static_cast<float>(value);
        }
        // Equal times pass, so content can describe a jump.
        if (values[0] < last) fields.Fail(field, "keys go in time order");
        last = values[0];
        keys.push_back({values[0], values[1], values[2], values[3]});
    }
    return AnimationCurve(std::move(keys));
}

}  // namespace Engine
