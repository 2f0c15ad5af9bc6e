/*
 * Builds curves from keys or authored JSON and evaluates them by linear interpolation. Constant,
 * Linear and Read all go through the sorting constructor, and Evaluate relies on that order to
 * find the segment around a time.
 */
#include "platform/audio/AudioCurve.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "platform/core/FieldReader.h"
#include "platform/core/UntrustedJson.h"

namespace Engine {

AudioCurve::AudioCurve(std::vector<Key> keys) : _keys(std::move(keys)) {
    // The sort is stable, so keys that share a time keep their given order and can form a step.
    std::stable_sort(_keys.begin(), _keys.end(), [](const Key& a, const Key& b) { return a.time < b.time; });
}

AudioCurve AudioCurve::Constant(float value) { return AudioCurve({{0.0f, value}, {1.0f, value}}); }

AudioCurve AudioCurve::Linear(float startTime, float startValue, float endTime, float endValue) {
    return AudioCurve({{startTime, startValue}, {endTime, endValue}});
}

void AudioCurve::Read(const FieldReader& fields, const char* field) {
    const nlohmann::json* raw = fields.Raw(field);
    if (raw == nullptr) return;
    const nlohmann::json* keys = raw;
    if (raw->is_object() && raw->contains("keys")) keys = &(*raw)["keys"];
    if (!keys->is_array()) fields.Fail(field, "a curve is a list of [time, value] pairs");
    // Keys gather in a local list that replaces the curve in one go; an empty list gives a curve
    // that evaluates to 0.
    std::vector<Key> read;
    for (const nlohmann::json& key : *keys) {
        if (!key.is_array() || key.size() != 2 || !key[0].is_number() || !key[1].is_number())
            fields.Fail(field, "a curve key is [time, value]");
        read.push_back({UntrustedJson::Float(key[0]), UntrustedJson::Float(key[1])});
    }
    *this = AudioCurve(std::move(read));
}

float AudioCurve::Evaluate(float time) const {
    if (_keys.empty()) return 0.0f;
    if (time <= _keys.front().time) return _keys.front().value;
    if (time >= _keys.back().time) return _keys.back().value;
    for (size_t i = 1; i < _keys.size(); ++i) {
        const Key& b = _keys[i];
        // Stops at the first key at or after the time. With keys (0, 0), (0.5, 0), (0.5, 1) and
        // (1, 1), time 0.5 gives 0 and times just after it give 1.
        if (time > b.time) continue;
        const Key& a = _keys[i - 1];
        const float span = b.time - a.time;
        if (span <= 0.0f) return b.value;
        return a.value + (b.value - a.value) * ((time - a.time) / span);
    }
    return _keys.back().value;
}

}  // namespace Engine
