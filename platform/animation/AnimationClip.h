#pragma once

#include <memory>
#include <string>
#include <vector>

#include <glm/glm.hpp>
#include <nlohmann/json_fwd.hpp>

#include "platform/animation/AnimationEvent.h"

namespace Engine {

class Transform;

// A local transform channel of one child ("Hand/Tool"), sampled linearly
// between keys. Rotations are Euler degrees.
struct AnimationClipCurve {
    enum class Property { LocalPosition = 0, LocalRotation = 1, LocalScale = 2 };
    std::string path;
    Property property = Property::LocalPosition;
    std::vector<float> times;           // ascending
    std::vector<glm::vec3> values;      // one per time

    glm::vec3 Sample(float time) const;
};

// An animation clip: its length, whether it loops, its events and the child
// transform curves it drives. Loaded from a content document
// {"name", "length", "loop", "events": [{"time", "function", "int", "float",
// "string"}], "curves": [{"path", "property", "keys": [[t, x, y, z], ...]}]}
// or built in code.
class AnimationClip {
public:
    AnimationClip() = default;
    AnimationClip(std::string name, float length, bool loop) : _name(std::move(name)), _length(length), _loop(loop) {}

    // Throws ContentError naming `file` and the field on a bad document.
    static std::unique_ptr<AnimationClip> Parse(const nlohmann::json& document, const std::string& file);

    const std::string& GetName() const { return _name; }
    float GetLength() const { return _length; }
    bool IsLooping() const { return _loop; }
    // Events sorted by time.
    const std::vector<AnimationEvent>& GetEvents() const { return _events; }
    const std::vector<AnimationClipCurve>& GetCurves() const { return _curves; }

    void AddEvent(AnimationEvent event);
    void AddCurve(AnimationClipCurve curve) { _curves.push_back(std::move(curve)); }

    // Writes the curves at `time` into the children of `root`, blended by `weight` from their current values.
    void SampleInto(Transform& root, float time, float weight) const;

private:
    std::string _name;
    float _length = 1.0f;
    bool _loop = false;
    std::vector<AnimationEvent> _events;
    std::vector<AnimationClipCurve> _curves;
};

}  // namespace Engine
