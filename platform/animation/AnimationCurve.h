#pragma once

#include <vector>

namespace Engine {

class FieldReader;

// A curve of keys (time, value and the slopes on either side), evaluated as
// cubic Hermite pieces between keys and held flat before the first and after
// the last key. No keys: 0.
class AnimationCurve {
public:
    struct Key {
        float time = 0.0f;
        float value = 0.0f;
        float inTangent = 0.0f;
        float outTangent = 0.0f;
    };

    AnimationCurve() = default;
    explicit AnimationCurve(std::vector<Key> keys);
    static AnimationCurve Linear(float timeStart, float valueStart, float timeEnd, float valueEnd);
    static AnimationCurve Constant(float timeStart, float timeEnd, float value);
    static AnimationCurve EaseInOut(float timeStart, float valueStart, float timeEnd, float valueEnd);

    float Evaluate(float time) const;
    const std::vector<Key>& Keys() const { return _keys; }
    bool Empty() const { return _keys.empty(); }

    // [[time, value], ...] or [[time, value, inTangent, outTangent], ...]; keys
    // out of time order or numbers that are not finite are a content error.
    static AnimationCurve Read(const FieldReader& fields, const char* field, AnimationCurve fallback = {});

private:
    std::vector<Key> _keys;  // ascending time
};

}  // namespace Engine
