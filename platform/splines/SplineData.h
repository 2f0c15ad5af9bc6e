#pragma once

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <vector>

#include <glm/glm.hpp>

namespace Engine {

// One value of a data channel, placed at a (fractional) knot index of its path.
template <typename T>
struct SplineDataPoint {
    float index = 0.0f;
    T value{};
};

// Values attached to a path by knot index (T is float or glm::vec4). Between
// two points the value is interpolated linearly in knot index; before the first
// point and after the last it holds flat; without points it is the caller's
// default. Points stay sorted by index; equal indexes keep their order of
// addition. A point whose index or value is not finite is refused: one NaN
// would otherwise spread into every frame that reads the channel.
template <typename T>
class SplineData {
public:
    using Point = SplineDataPoint<T>;

    bool Add(float index, const T& value) {
        if (!std::isfinite(index) || !Finite(value)) return false;
        _points.insert(UpperBound(index), Point{index, value});
        return true;
    }
    void Clear() { _points.clear(); }
    std::size_t Count() const { return _points.size(); }
    bool Empty() const { return _points.empty(); }
    const Point& operator[](std::size_t i) const { return _points[i]; }
    const std::vector<Point>& Points() const { return _points; }

    // The value at a knot index; a non-finite index reads as the first point.
    T Evaluate(float index, const T& defaultValue) const {
        if (_points.empty()) return defaultValue;
        if (!std::isfinite(index) || index <= _points.front().index) return _points.front().value;
        if (index >= _points.back().index) return _points.back().value;
        const std::size_t upper = Bracket(index);
        const Point& a = _points[upper - 1];
        const Point& b = _points[upper];
        const float span = b.index - a.index;
        if (span <= 0.0f) return b.value;
        return a.value + (b.value - a.value) * ((index - a.index) / span);
    }

    // For an index strictly inside the points: the first point above it (>= 1).
    std::size_t Bracket(float index) const {
        return static_cast<std::size_t>(
            std::lower_bound(_points.begin(), _points.end(), index,
                             [](const Point& p, float i) { return p.index < i; }) -
            _points.begin());
    }

private:
    typename std::vector<Point>::iterator UpperBound(float index) {
        return std::upper_bound(_points.begin(), _points.end(), index,
                                [](float i, const Point& p) { return i < p.index; });
    }
    static bool Finite(float v) { return std::isfinite(v); }
    static bool Finite(const glm::vec4& v) {
        return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z) && std::isfinite(v.w);
    }

    std::vector<Point> _points;
};

}  // namespace Engine
