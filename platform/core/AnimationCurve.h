#pragma once

#include <vector>

namespace Engine {

// A curve of keys with tangents, evaluated as cubic Hermite segments; before
// the first and after the last key it holds the end values.
class AnimationCurve {
public:
    struct Keyframe {
        float time = 0.0f;
        float value = 0.0f;
        float inTangent = 0.0f;
        float outTangent = 0.0f;
    };

    AnimationCurve() = default;
    explicit AnimationCurve(std::vector<Keyframe> keys) : _keys(std::move(keys)) {}

    const std::vector<Keyframe>& Keys() const { return _keys; }
    std::vector<Keyframe>& EditKeys() { return _keys; }
    // 0 without keys.
    float Evaluate(float time) const;

private:
    std::vector<Keyframe> _keys;
};

}  // namespace Engine
