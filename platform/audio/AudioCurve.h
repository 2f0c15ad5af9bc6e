#pragma once

#include <vector>

namespace Engine {

class FieldReader;

// A curve over 0..1 as audio sources use it for custom roll-off and blend
// over distance: keys joined by straight lines, flat beyond the ends.
class AudioCurve {
public:
    struct Key {
        float time = 0.0f;
        float value = 0.0f;
        friend bool operator==(const Key&, const Key&) = default;
    };

    AudioCurve() = default;
    explicit AudioCurve(std::vector<Key> keys);

    static AudioCurve Constant(float value);
    static AudioCurve Linear(float startTime, float startValue, float endTime, float endValue);

    // [[t, v], ...] or {"keys": [[t, v], ...]}; a missing field keeps the curve.
    void Read(const FieldReader& fields, const char* field);

    float Evaluate(float time) const;
    const std::vector<Key>& Keys() const { return _keys; }
    friend bool operator==(const AudioCurve&, const AudioCurve&) = default;

private:
    std::vector<Key> _keys;  // sorted by time
};

}  // namespace Engine
