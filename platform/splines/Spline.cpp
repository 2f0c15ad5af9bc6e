/*
 * Evaluates a smooth path through knots by distance travelled. Edits go through Changed, which
 * marks the arc-length table stale; the next read by distance or length rebuilds it in
 * EnsureTable. Evaluate turns a normalised distance into a fractional knot index through that
 * table, splits the index into a segment and a position u inside it, and computes the curve there.
 * The segment helpers do no range checks and rely on their callers for a valid segment.
 */
#include "platform/splines/Spline.h"

#include <algorithm>
#include <cmath>

#define GLM_ENABLE_EXPERIMENTAL
#include <glm/gtx/spline.hpp>

namespace Engine {

namespace {

constexpr float kPointEpsilon = 1e-6f;
constexpr float kDirectionEpsilon = 1e-5f;

bool Finite(const glm::vec3& v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

// NaN and both infinities give 0, so even positive infinity means the start of the path, not its
// end.
float Clamp01(float t) { return std::isfinite(t) ? std::clamp(t, 0.0f, 1.0f) : 0.0f; }

// Very short vectors become exactly zero, which avoids dividing by almost nothing and lets callers
// test for "no direction" with ==.
glm::vec3 NormalizedOrZero(const glm::vec3& v) {
    const float length = glm::length(v);
    return length > kDirectionEpsilon ? v / length : glm::vec3(0.0f);
}

}  // namespace

Spline::Spline(const std::vector<glm::vec3>& positions) {
    _knots.reserve(positions.size());
    for (const glm::vec3& position : positions) Add(Knot{position});
}

// Only marks the table stale, so a run of edits costs one rebuild at the next read.
void Spline::Changed() {
    ++_version;
    _dirty = true;
}

bool Spline::Add(const Knot& knot) { return Insert(Count(), knot); }

// An index equal to Count() appends, which is what Add relies on. The checks come before any
// change, so a refused knot leaves the version and the table as they were.
bool Spline::Insert(int index, const Knot& knot) {
    if (index < 0 || index > Count() || !Finite(knot.position) || !Finite(knot.up)) return false;
    _knots.insert(_knots.begin() + index, knot);
    Changed();
    return true;
}

bool Spline::SetKnot(int index, const Knot& knot) {
    if (index < 0 || index >= Count() || !Finite(knot.position) || !Finite(knot.up)) return false;
    _knots[static_cast<std::size_t>(index)] = knot;
    Changed();
    return true;
}

bool Spline::RemoveAt(int index) {
    if (index < 0 || index >= Count()) return false;
    _knots.erase(_knots.begin() + index);
    Changed();
    return true;
}

// Clearing an empty path is no change, so the version stays.
void Spline::Clear() {
    if (_knots.empty()) return;
    _knots.clear();
    Changed();
}

bool Spline::SegmentIsPoint(int segment) const {
    const auto i = static_cast<std::size_t>(segment);
    return glm::length(_knots[i + 1].position - _knots[i].position) <= kPointEpsilon;
}

// Segment i runs from knot i to knot i + 1; the knots beyond the ends are
// mirrored so the end pieces need no special curve.
glm::vec3 Spline::SegmentPosition(int segment, float u) const {
    const auto i = static_cast<std::size_t>(segment);
    const glm::vec3& p1 = _knots[i].position;
    const glm::vec3& p2 = _knots[i + 1].position;
    // Without this the curve between two equal knots would still be pulled by the outer knots, and
    // could leave the point and return, adding length.
    if (SegmentIsPoint(segment)) return p1;
    // With p1 at 0 and p2 at 10 the mirrored knots are -10 and 20, so a path of two knots is a
    // straight line run at even speed.
    const glm::vec3 p0 = i > 0 ? _knots[i - 1].position : 2.0f * p1 - p2;
    const glm::vec3 p3 = i + 2 < _knots.size() ? _knots[i + 2].position : 2.0f * p2 - p1;
    return glm::catmullRom(p0, p1, p2, p3, u);
}

// d/du of the same curve (the weights of glm's catmullRom, differentiated).
glm::vec3 Spline::SegmentDerivative(int segment, float u) const {
    const auto i = static_cast<std::size_t>(segment);
    const glm::vec3& p1 = _knots[i].position;
    const glm::vec3& p2 = _knots[i + 1].position;
    if (SegmentIsPoint(segment)) return glm::vec3(0.0f);
    const glm::vec3 p0 = i > 0 ? _knots[i - 1].position : 2.0f * p1 - p2;
    const glm::vec3 p3 = i + 2 < _knots.size() ? _knots[i + 2].position : 2.0f * p2 - p1;
    const float u2 = u * u;
    // At u = 0 the weights reduce to (p2 - p0) / 2 and at u = 1 to (p3 - p1) / 2, so two real
    // pieces that meet at a knot share one heading there. Any change to the curve in
    // SegmentPosition must be repeated here.
    const float f1 = -3.0f * u2 + 4.0f * u - 1.0f;
    const float f2 = 9.0f * u2 - 10.0f * u;
    const float f3 = -9.0f * u2 + 8.0f * u + 1.0f;
    const float f4 = 3.0f * u2 - 2.0f * u;
    return (f1 * p0 + f2 * p1 + f3 * p2 + f4 * p3) * 0.5f;
}

// Const reads come through here and may therefore write the mutable members.
void Spline::EnsureTable() const {
    if (!_dirty) return;
    _dirty = false;
    ++_tableBuilds;
    _distances.clear();
    _length = 0.0f;
    if (_knots.size() < 2) return;
    const int segments = Count() - 1;
    // One entry for the start and 32 for each segment: three knots give 65. Entry k belongs to
    // knot index k / 32, which both conversions below rely on.
    _distances.reserve(static_cast<std::size_t>(segments * SamplesPerSegment + 1));
    _distances.push_back(0.0f);
    // Summed in double, since adding many short steps to a long float total would lose their low
    // digits.
    double total = 0.0;
    for (int segment = 0; segment < segments; ++segment) {
        glm::vec3 previous = SegmentPosition(segment, 0.0f);
        for (int sample = 1; sample <= SamplesPerSegment; ++sample) {
            const glm::vec3 point = SegmentPosition(segment, float(sample) / float(SamplesPerSegment));
            total += double(glm::length(point - previous));
            previous = point;
            _distances.push_back(float(total));
        }
    }
    _length = float(total);
}

float Spline::GetLength() const {
    EnsureTable();
    return _length;
}

// The fractional knot index at an arc length, through the table (the first
// index reaching it, so a coincident pair is skipped rather than dwelt on).
float Spline::IndexAtDistance(float distance) const {
    if (_distances.size() < 2 || _length <= 0.0f) return 0.0f;
    // Two knots 10 apart have entries 0.3125 apart. A distance of 5 finds entry 16, between 4.6875
    // and 5, so the fraction is 1 and the result (15 + 1) / 32 = 0.5.
    const auto at = std::lower_bound(_distances.begin(), _distances.end(), distance);
    if (at == _distances.begin()) return 0.0f;
    if (at == _distances.end()) return float(Count() - 1);
    const auto upper = static_cast<std::size_t>(at - _distances.begin());
    const float before = _distances[upper - 1];
    const float after = _distances[upper];
    const float fraction = after > before ? (distance - before) / (after - before) : 1.0f;
    return (float(upper - 1) + fraction) / float(SamplesPerSegment);
}

float Spline::ConvertNormalizedDistanceToIndex(float t) const {
    EnsureTable();
    return IndexAtDistance(Clamp01(t) * _length);
}

float Spline::ConvertIndexToNormalizedDistance(float knotIndex) const {
    EnsureTable();
    if (_distances.size() < 2 || _length <= 0.0f || !std::isfinite(knotIndex)) return 0.0f;
    const float sample = std::clamp(knotIndex, 0.0f, float(Count() - 1)) * float(SamplesPerSegment);
    // Held to the last pair of entries so that lower + 1 exists. With two knots, index 1 gives
    // sample 32, lower 31 and fraction 1, which is the full length.
    const std::size_t lower = std::min(static_cast<std::size_t>(sample), _distances.size() - 2);
    const float fraction = sample - float(lower);
    const float distance = _distances[lower] + (_distances[lower + 1] - _distances[lower]) * fraction;
    return std::clamp(distance / _length, 0.0f, 1.0f);
}

bool Spline::Evaluate(float t, glm::vec3& position, glm::vec3& tangent, glm::vec3& up) const {
    if (_knots.empty()) return false;
    if (_knots.size() == 1) {
        position = _knots[0].position;
        tangent = glm::vec3(0.0f);
        up = NormalizedOrZero(_knots[0].up);
        if (up == glm::vec3(0.0f)) up = glm::vec3(0.0f, 1.0f, 0.0f);
        return true;
    }
    const float index = ConvertNormalizedDistanceToIndex(t);
    const int segments = Count() - 1;
    // Index 1.25 is segment 1 at u = 0.25. At the end of the path the index equals the last knot,
    // which starts no segment, so it becomes the last segment at u = 1.
    const int segment = std::min(static_cast<int>(index), segments - 1);
    const float u = std::clamp(index - float(segment), 0.0f, 1.0f);
    position = SegmentPosition(segment, u);

    // On a coincident pair the heading is the next real piece's start, or the
    // previous one's end at the tail of the path.
    glm::vec3 derivative = SegmentDerivative(segment, u);
    // SegmentDerivative returns an exact zero for a coincident pair, so == is enough. The search
    // goes forward first and looks back only if nothing was found.
    for (int next = segment + 1; derivative == glm::vec3(0.0f) && next < segments; ++next)
        if (!SegmentIsPoint(next)) derivative = SegmentDerivative(next, 0.0f);
    for (int back = segment - 1; derivative == glm::vec3(0.0f) && back >= 0; --back)
        if (!SegmentIsPoint(back)) derivative = SegmentDerivative(back, 1.0f);
    tangent = NormalizedOrZero(derivative);

    const auto i = static_cast<std::size_t>(segment);
    // Opposite ups cancel halfway along a piece; the world's Y axis then stands in.
    up = NormalizedOrZero(glm::mix(_knots[i].up, _knots[i + 1].up, u));
    if (up == glm::vec3(0.0f)) up = glm::vec3(0.0f, 1.0f, 0.0f);
    return true;
}

// The starting values are the answer for a path without knots. All three results are computed for
// each call, so a caller that needs several does better with Evaluate.
glm::vec3 Spline::EvaluatePosition(float t) const {
    glm::vec3 position(0.0f), tangent(0.0f), up(0.0f, 1.0f, 0.0f);
    Evaluate(t, position, tangent, up);
    return position;
}

glm::vec3 Spline::EvaluateTangent(float t) const {
    glm::vec3 position(0.0f), tangent(0.0f), up(0.0f, 1.0f, 0.0f);
    Evaluate(t, position, tangent, up);
    return tangent;
}

glm::vec3 Spline::EvaluateUpVector(float t) const {
    glm::vec3 position(0.0f), tangent(0.0f), up(0.0f, 1.0f, 0.0f);
    Evaluate(t, position, tangent, up);
    return up;
}

// Unlike FloatData, a lookup here does not create the channel.
const SplineData<float>* Spline::FindFloatData(const std::string& name) const {
    const auto found = _floatData.find(name);
    return found == _floatData.end() ? nullptr : &found->second;
}

const SplineData<glm::vec4>* Spline::FindFloat4Data(const std::string& name) const {
    const auto found = _float4Data.find(name);
    return found == _float4Data.end() ? nullptr : &found->second;
}

}  // namespace Engine
