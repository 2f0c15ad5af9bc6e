#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "platform/splines/SplineData.h"

namespace Engine {

// An open path through its knots, smoothed automatically: each piece between
// two knots is a Catmull-Rom curve, and the end pieces use a mirrored knot
// beyond each end so the path starts and ends heading at its neighbour.
// Everything is read by normalised distance (0..1 of the arc length, clamped)
// or by knot index (fractional, 0..Count()-1, clamped). The arc-length table
// behind both is rebuilt on the first read after the knots change, never per
// read. Named data channels of one or four floats hang off the path by knot
// index; they do not touch the table.
// Degenerate paths answer safely: no knot gives no position (Evaluate fails),
// a single knot or only coincident knots give that point, zero length, zero
// tangent; a coincident pair inside a path adds no length.
class Spline {
public:
    struct Knot {
        glm::vec3 position{0.0f};
        glm::vec3 up{0.0f, 1.0f, 0.0f};
    };

    // Table resolution: samples of each piece between two knots.
    static constexpr int SamplesPerSegment = 32;

    Spline() = default;
    explicit Spline(const std::vector<glm::vec3>& positions);

    int Count() const { return static_cast<int>(_knots.size()); }
    const std::vector<Knot>& Knots() const { return _knots; }

    // Edits refuse a knot with a coordinate that is not finite and an index
    // out of range (false, nothing changed); each accepted edit bumps Version().
    bool Add(const Knot& knot);
    bool Insert(int index, const Knot& knot);
    bool SetKnot(int index, const Knot& knot);
    bool RemoveAt(int index);
    void Clear();
    std::uint32_t Version() const { return _version; }

    // Arc length in world units.
    float GetLength() const;

    // Position, unit tangent (direction of travel; zero where the path has
    // none) and unit up vector (the knots' ups blended along each piece) at a
    // normalised distance. False, outputs untouched, when there is no knot.
    bool Evaluate(float t, glm::vec3& position, glm::vec3& tangent, glm::vec3& up) const;
    glm::vec3 EvaluatePosition(float t) const;
    glm::vec3 EvaluateTangent(float t) const;
    glm::vec3 EvaluateUpVector(float t) const;

    float ConvertIndexToNormalizedDistance(float knotIndex) const;
    float ConvertNormalizedDistanceToIndex(float t) const;

    // Data channels by name; the non-const forms create an empty channel.
    SplineData<float>& FloatData(const std::string& name) { return _floatData[name]; }
    SplineData<glm::vec4>& Float4Data(const std::string& name) { return _float4Data[name]; }
    const SplineData<float>* FindFloatData(const std::string& name) const;
    const SplineData<glm::vec4>* FindFloat4Data(const std::string& name) const;

    // A channel's value at a normalised distance, blended between its two
    // neighbouring points by arc length (not by knot index).
    template <typename T>
    T EvaluateDataByDistance(const SplineData<T>& data, float t, const T& defaultValue) const;

    // How many times the arc-length table was built (for tests and tools).
    int TableBuilds() const { return _tableBuilds; }

private:
    void EnsureTable() const;
    float IndexAtDistance(float distance) const;
    bool SegmentIsPoint(int segment) const;
    glm::vec3 SegmentPosition(int segment, float u) const;
    glm::vec3 SegmentDerivative(int segment, float u) const;
    void Changed();

    std::vector<Knot> _knots;
    std::map<std::string, SplineData<float>> _floatData;
    std::map<std::string, SplineData<glm::vec4>> _float4Data;
    std::uint32_t _version = 0;

    // Cumulative arc length at knot index k / SamplesPerSegment.
    mutable std::vector<float> _distances;
    mutable float _length = 0.0f;
    mutable bool _dirty = true;
    mutable int _tableBuilds = 0;
};

template <typename T>
T Spline::EvaluateDataByDistance(const SplineData<T>& data, float t, const T& defaultValue) const {
    if (data.Empty()) return defaultValue;
    const float index = ConvertNormalizedDistanceToIndex(t);
    if (index <= data[0].index) return data[0].value;
    if (index >= data[data.Count() - 1].index) return data[data.Count() - 1].value;
    const std::size_t upper = data.Bracket(index);
    const auto& a = data[upper - 1];
    const auto& b = data[upper];
    const float from = ConvertIndexToNormalizedDistance(a.index);
    const float to = ConvertIndexToNormalizedDistance(b.index);
    if (to - from <= 0.0f) return b.value;
    const float at = std::isfinite(t) ? glm::clamp(t, 0.0f, 1.0f) : 0.0f;
    return a.value + (b.value - a.value) * glm::clamp((at - from) / (to - from), 0.0f, 1.0f);
}

}  // namespace Engine
