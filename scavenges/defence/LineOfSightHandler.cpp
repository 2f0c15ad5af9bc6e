/*
 * Tests whether a direction or a target lies outside an NPC's sight cone and gives the nearest
 * allowed direction. The cone's axis is the pivot's forward, while the direction source supplies
 * the head's look direction and the point targets are measured from. Both public tests feed the
 * same core check, which compares heading and pitch separately and lets the limit mode choose
 * which of them counts.
 */
#include "scavenges/defence/LineOfSightHandler.h"

#include <cmath>
#include <string>

#include <glm/gtc/constants.hpp>

#include "platform/core/FieldReader.h"
#include "platform/core/Transform.h"

namespace Tundralis::Gameplay {

namespace {

// Lengths up to this count as zero, both in Normalise and when RotateTowards looks for a turning
// axis.
constexpr float NormaliseEpsilon = 0.00001f;

LineOfSightHandler::LimitMode ReadMode(const Engine::FieldReader& fields) {
    // An absent field means HorizontalOnly. A name is matched exactly, and an empty text falls
    // back to reading the field as a number.
    if (!fields.Has("_limitMode")) return LineOfSightHandler::LimitMode::HorizontalOnly;
    const std::string text = fields.String("_limitMode");
    if (text == "HorizontalOnly") return LineOfSightHandler::LimitMode::HorizontalOnly;
    if (text == "VerticalOnly") return LineOfSightHandler::LimitMode::VerticalOnly;
    if (text == "Both") return LineOfSightHandler::LimitMode::Both;
    if (text.empty()) return static_cast<LineOfSightHandler::LimitMode>(fields.Int("_limitMode"));
    // No return follows, so the function relies on Fail not coming back.
    fields.Fail("_limitMode", "unknown limit mode '" + text + "'");
}

// `from` turned towards `to` by at most `maxRadians`, keeping its length.
glm::vec3 RotateTowards(const glm::vec3& from, const glm::vec3& to, float maxRadians) {
    // The dot product is the cosine only for unit vectors, so both inputs must be normalised. The
    // clamp catches rounding just past 1, for which acos would give NaN.
    const float dot = glm::clamp(glm::dot(from, to), -1.0f, 1.0f);
    const float angle = std::acos(dot);
    if (angle <= maxRadians) return to;
    glm::vec3 axis = glm::cross(from, to);
    if (glm::length(axis) <= NormaliseEpsilon) {
        // Opposite directions: any perpendicular axis turns one onto the other.
        axis = glm::cross(from, glm::vec3(0.0f, 1.0f, 0.0f));
        // A vertical `from` is parallel to the up axis as well, so the x axis is used instead.
        if (glm::length(axis) <= NormaliseEpsilon) axis = glm::cross(from, glm::vec3(1.0f, 0.0f, 0.0f));
    }
    axis = glm::normalize(axis);
    const glm::quat turn = glm::angleAxis(maxRadians, axis);
    return turn * from;
}

}  // namespace

glm::vec3 LineOfSightHandler::Normalise(const glm::vec3& vector) {
    const float length = glm::length(vector);
    // Very short vectors become zero instead of being divided by almost nothing.
    return length > NormaliseEpsilon ? vector / length : glm::vec3(0.0f);
}

void LineOfSightHandler::ReadFields(Engine::FieldReader& fields) {
    _limitMode = ReadMode(fields);
    fields.Reference("_sightConePivot", _sightConePivot);
    _sightConeAngle = fields.Float("_sightConeAngle", 90.0f);
    fields.Reference("_directionSource", _directionSource);
    _sightConeHeight = fields.Float("_sightConeHeight", 5.0f);
    _drawGizmos = fields.Bool("_drawGizmos", true);
}

void LineOfSightHandler::Setup(LimitMode mode, Engine::Transform* pivot, float coneAngle) {
    // Leaves the direction source as it is. Without one, targets are measured from the world
    // origin and the head direction is zero.
    _limitMode = mode;
    _sightConePivot = pivot;
    _sightConeAngle = coneAngle;
}

LineOfSightHandler::Ray LineOfSightHandler::LineOfSightRay() const {
    const Engine::Transform* pivot = _sightConePivot.Get();
    if (pivot == nullptr) return {};
    return {pivot->GetPosition(), Normalise(pivot->Forward())};
}

glm::vec3 LineOfSightHandler::HeadLookDirection() const {
    const Engine::Transform* source = _directionSource.Get();
    return source != nullptr ? source->Forward() : glm::vec3(0.0f);
}

bool LineOfSightHandler::IsDirectionOutside3DLimits(const glm::vec3& testDir, const glm::vec3& forward, float coneAngle,
                                                    glm::vec3& clampedDir) const {
    const glm::vec3 test = Normalise(testDir);
    const glm::vec3 axis = Normalise(forward);
    // Set before the limits are tested, so a direction inside them comes back normalised but
    // otherwise unchanged.
    clampedDir = test;
    const glm::vec3 flatForward = Normalise({axis.x, 0.0f, axis.z});
    const glm::vec3 flatTest = Normalise({test.x, 0.0f, test.z});
    // Pitch is compared with the heading removed: z holds the horizontal length, which is never
    // negative. A target straight behind at the axis's height therefore passes the vertical test.
    const glm::vec3 verticalForward = Normalise({0.0f, axis.y, glm::length(glm::vec2(axis.x, axis.z))});
    const glm::vec3 verticalTest = Normalise({0.0f, test.y, glm::length(glm::vec2(test.x, test.z))});
    const float halfAngle = coneAngle * 0.5f * glm::pi<float>() / 180.0f;
    // The cone angle is the full opening. At 90 degrees the half is 45 and the limit about 0.707:
    // a heading 30 degrees off gives 0.866 and is inside, one 60 degrees off gives 0.5 and is
    // outside.
    const float limit = std::cos(halfAngle);
    // A direction straight up or down has no heading, so its flat vector is zero and the dot
    // product is 0. That counts as outside for cones narrower than 180 degrees.
    const bool horizontalOut = glm::dot(flatForward, flatTest) < limit;
    const bool verticalOut = glm::dot(verticalForward, verticalTest) < limit;
    bool outside = false;
    switch (_limitMode) {
        case LimitMode::HorizontalOnly: outside = horizontalOut; break;
        case LimitMode::VerticalOnly: outside = verticalOut; break;
        case LimitMode::Both: outside = horizontalOut || verticalOut; break;
        // A mode number that matches no named mode sets no limit.
        default: outside = false; break;
    }
    if (!outside) return false;
    // A zero direction has no nearest edge: the axis stands for it.
    clampedDir = glm::length(test) > 0.0f && glm::length(axis) > 0.0f ? RotateTowards(axis, test, halfAngle) : axis;
    return true;
}

bool LineOfSightHandler::IsTargetOutside3DLimits(const Engine::Transform& target) const {
    const Engine::Transform* source = _directionSource.Get();
    const glm::vec3 from = source != nullptr ? source->GetPosition() : glm::vec3(0.0f);
    glm::vec3 clamped(0.0f);
    // The offset starts at the direction source, not at the pivot, which gives only the axis. The
    // clamped direction is not needed here.
    return IsDirectionOutside3DLimits(target.GetPosition() - from, LineOfSightRay().direction, _sightConeAngle, clamped);
}

bool LineOfSightHandler::IsDirectionOutside3DLimits(glm::vec3& clampedDir) const {
    return IsDirectionOutside3DLimits(HeadLookDirection(), LineOfSightRay().direction, _sightConeAngle, clampedDir);
}

}  // namespace Tundralis::Gameplay
