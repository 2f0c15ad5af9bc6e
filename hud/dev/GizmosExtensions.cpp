/*
 * Draws debugging shapes by breaking them down into the lines, rays, cubes, spheres and frusta of
 * the Gizmos surface. A shape opens a ColorScope, issues its primitives and lets the scope put the
 * earlier colour back; larger shapes call smaller ones, as an arrow draws a cone and a cone draws
 * circles. Round shapes get their side vectors from Slerp, halfway between a direction and its
 * opposite. The Gizmos colour and matrix are shared state, so functions that set a matrix reset it
 * before they return. DebugDrawBounds instead uses Debug::DrawLine with its own colour and
 * duration.
 */
#include "hud/dev/GizmosExtensions.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

#include <glm/gtc/matrix_transform.hpp>

#include "platform/camera/Camera.h"
#include "platform/core/Math.h"
#include "platform/core/Transform.h"
#include "platform/debugdraw/Gizmos.h"
#include "platform/render/Debug.h"

namespace Tundralis {

using Engine::Color;
using Engine::Gizmos;

namespace {

// Compared with squared lengths, which spares a square root: a vector shorter than 1e-5 counts as
// zero.
constexpr float ZeroSquared = 1e-10f;

bool IsZero(const glm::vec3& vector) { return glm::dot(vector, vector) < ZeroSquared; }

// Alpha is part of the sum, so opaque black (0, 0, 0, 1) gives 1 and is a real colour, while (0,
// 0, 0, 0) is the marker for keeping the current one.
bool IsTransparentBlack(const Color& color) {
    const float squared = color.r * color.r + color.g * color.g + color.b * color.b + color.a * color.a;
    return squared < ZeroSquared;
}

// The engine's float comparison: relative to the larger magnitude, never
// finer than a few float epsilons.
bool Approximately(float a, float b) {
    const float scale = std::max(std::fabs(a), std::fabs(b));
    // For 1000 and 1000.0005 the limit is 0.001, so they count as equal. Against zero the fixed
    // floor of about 9.5e-7 decides, because a purely relative limit would shrink along with the
    // value.
    return std::fabs(b - a) < std::max(1e-6f * scale, std::numeric_limits<float>::epsilon() * 8.0f);
}

// The rotation acts first and the translation second, so the shape turns about its own origin
// before it is moved. No scale is included.
glm::mat4 PositionRotation(const glm::vec3& position, const glm::quat& rotation) {
    return glm::translate(glm::mat4(1.0f), position) * glm::mat4_cast(rotation);
}

// The 1 in w lets the translation take effect. The resulting w is dropped without a division, so
// the matrix has to be affine, not a projection.
glm::vec3 AffinePoint(const glm::mat4& matrix, const glm::vec3& point) {
    return glm::vec3(matrix * glm::vec4(point, 1.0f));
}

// Draws the twelve edges of an axis-aligned box. A null colour selects Gizmos lines in the current
// colour and leaves the duration unused; otherwise the lines are timed ones in the given colour.
void Edges(const glm::vec3& min, const glm::vec3& max, float duration, const Color* timed) {
    // Corners 0 to 3 go round the bottom and 4 to 7 round the top in the same order, so corner i +
    // 4 lies straight above corner i. The pairs below depend on this order.
    const std::array<glm::vec3, 8> c = {
        glm::vec3(min.x, min.y, min.z), glm::vec3(max.x, min.y, min.z), glm::vec3(max.x, min.y, max.z),
        glm::vec3(min.x, min.y, max.z), glm::vec3(min.x, max.y, min.z), glm::vec3(max.x, max.y, min.z),
        glm::vec3(max.x, max.y, max.z), glm::vec3(min.x, max.y, max.z)};
    // Four bottom edges, four top edges, then the four uprights.
    constexpr int pairs[12][2] = {{0, 1}, {1, 2}, {2, 3}, {3, 0}, {4, 5}, {5, 6},
                                  {6, 7}, {7, 4}, {0, 4}, {1, 5}, {2, 6}, {3, 7}};
    for (const auto& pair : pairs) {
        if (timed != nullptr) Engine::Debug::DrawLine(c[pair[0]], c[pair[1]], *timed, duration);
        else Gizmos::DrawLine(c[pair[0]], c[pair[1]]);
    }
}

}  // namespace

// The old colour is remembered even when nothing is changed, so Dispose can restore it without
// knowing which case applied.
ColorScope::ColorScope(const Color& color) : oldColor(Gizmos::GetColor()) {
    if (!IsTransparentBlack(color)) Gizmos::SetColor(color);
}

void ColorScope::Dispose() {
    // Without this check the destructor, running after an explicit Dispose, would overwrite a
    // colour set in between.
    if (_disposed) return;
    _disposed = true;
    Gizmos::SetColor(oldColor);
}

// The corners are stored relative to the origin, with the front on the negative z side. Half
// extents (1, 2, 3) put the front top left at (-1, 2, -3).
GizmosExtensions::Box::Box(const glm::vec3& boxOrigin, const glm::vec3& h)
    : localFrontTopLeft(-h.x, h.y, -h.z),
      localFrontTopRight(h.x, h.y, -h.z),
      localFrontBottomLeft(-h.x, -h.y, -h.z),
      localFrontBottomRight(h.x, -h.y, -h.z),
      origin(boxOrigin) {}

GizmosExtensions::Box::Box(const glm::vec3& boxOrigin, const glm::vec3& halfExtents, const glm::quat& orientation)
    : Box(boxOrigin, halfExtents) {
    Rotate(orientation);
}

// The pivot is zero because the corners are offsets from the origin, so the box turns about its
// centre and stays in place. Repeated calls add up, as each one turns the corners already stored.
void GizmosExtensions::Box::Rotate(const glm::quat& orientation) {
    const glm::vec3 pivot(0.0f);
    localFrontTopLeft = RotatePointAroundPivot(localFrontTopLeft, pivot, orientation);
    localFrontTopRight = RotatePointAroundPivot(localFrontTopRight, pivot, orientation);
    localFrontBottomLeft = RotatePointAroundPivot(localFrontBottomLeft, pivot, orientation);
    localFrontBottomRight = RotatePointAroundPivot(localFrontBottomRight, pivot, orientation);
}

glm::vec3 GizmosExtensions::Normalized(const glm::vec3& vector) {
    const float length = glm::length(vector);
    return length > 1e-5f ? vector / length : glm::vec3(0.0f);
}

// Turns the direction by the fraction t of the angle between the two and interpolates the length
// separately. From length 2 to a perpendicular vector of length 4, t = 0.5 gives a vector of
// length 3 at 45 degrees.
glm::vec3 GizmosExtensions::Slerp(const glm::vec3& from, const glm::vec3& to, float t) {
    const float fromLength = glm::length(from);
    const float toLength = glm::length(to);
    const float length = fromLength + (toLength - fromLength) * t;
    // A vector this short has no usable direction and would be divided by almost zero below, so
    // the two are blended linearly.
    if (fromLength < 1e-5f || toLength < 1e-5f) return from + (to - from) * t;
    const glm::vec3 a = from / fromLength;
    const glm::vec3 b = to / toLength;
    // Rounding can push the dot product of two unit vectors just past 1, where acos answers NaN.
    const float cosine = std::clamp(glm::dot(a, b), -1.0f, 1.0f);
    const float angle = std::acos(cosine);
    // Nearly parallel directions have a cross product close to zero, which gives no reliable axis;
    // a normalized blend is enough over so small an angle.
    if (angle < 1e-5f) return Normalized(a + (b - a) * t) * length;
    glm::vec3 axis = glm::cross(a, b);
    // The squared cross product is the squared sine of the angle. Parallel vectors have left
    // above, so a value near zero here means opposite ones.
    if (glm::dot(axis, axis) < 1e-10f) {
        // Opposite directions: any perpendicular axis; world right unless parallel to it.
        axis = glm::cross(a, Engine::Math::Right());
        // This happens when a itself lies along world right; world up is then certain not to be
        // parallel to it.
        if (glm::dot(axis, axis) < 1e-10f) axis = glm::cross(a, Engine::Math::Up());
    }
    axis = glm::normalize(axis);
    // For opposite vectors and t = 0.5 this is a quarter turn, and the result is perpendicular to
    // both. The shapes below rely on that to find a side vector.
    return glm::angleAxis(angle * t, axis) * a * length;
}

// Three rays cross at the position. Each starts half the scale out along its axis and runs back
// the full scale, so scale 1 reaches from +0.5 to -0.5.
void GizmosExtensions::DrawPoint(const glm::vec3& position, const Color& color, float scale) {
    ColorScope scope(color);
    for (const glm::vec3& axis : {Engine::Math::Up(), Engine::Math::Right(), Engine::Math::Forward()})
        Gizmos::DrawRay(position + axis * (scale * 0.5f), -axis * scale);
}

void GizmosExtensions::DrawRay(const glm::vec3& position, const glm::vec3& direction, const Color& color) {
    ColorScope scope(color);
    Gizmos::DrawRay(position, direction);
}

void GizmosExtensions::DrawLine(const glm::vec3& from, const glm::vec3& to, const Color& color) {
    ColorScope scope(color);
    Gizmos::DrawLine(from, to);
}

void GizmosExtensions::DrawBounds(const Engine::Bounds& bounds, const Color& color) {
    ColorScope scope(color);
    // The null colour picks the Gizmos path, where the 0 duration has no meaning; the scope above
    // supplies the colour.
    Edges(bounds.GetMin(), bounds.GetMax(), 0.0f, nullptr);
}

void GizmosExtensions::DrawWireSphere(const glm::vec3& center, float radius, const Color& color) {
    ColorScope scope(color);
    Gizmos::DrawWireSphere(center, radius);
}

void GizmosExtensions::DrawSphere(const glm::vec3& position, float radius, const Color& color) {
    ColorScope scope(color);
    Gizmos::DrawSphere(position, radius);
}

// Only the x of the local scale is used, as the radius; y and z have no effect.
void GizmosExtensions::DrawSphere(const Engine::Transform& self, const Color& color) {
    DrawSphere(self.GetPosition(), self.GetLocalScale().x, color);
}

void GizmosExtensions::DrawCircle(const glm::vec3& position, const glm::vec3& upDirection, const Color& color,
                                  float radius) {
    // A zero direction falls back to world up, which gives a level circle. The radius is
    // multiplied in here and carried on by forward.
    const glm::vec3 up = Normalized(IsZero(upDirection) ? Engine::Math::Up() : upDirection) * radius;
    const glm::vec3 forward = Slerp(up, -up, 0.5f);
    const glm::vec3 right = Normalized(glm::cross(up, forward)) * radius;
    // The columns are three perpendicular vectors as long as the radius, so (cos, 0, sin) lands on
    // the circle in the plane across up.
    const glm::mat3 basis(right, up, forward);
    glm::vec3 previous = position + basis * glm::vec3(1.0f, 0.0f, 0.0f);
    ColorScope scope(color);
    // Step 0 repeats the starting point; the 90 steps after it cover 4 degrees each, and 90 * 4 =
    // 360 closes the ring.
    for (int step = 0; step <= 90; ++step) {
        const float radians = glm::radians(static_cast<float>(step * 4));
        const glm::vec3 next = position + basis * glm::vec3(std::cos(radians), 0.0f, std::sin(radians));
        Gizmos::DrawLine(previous, next);
        previous = next;
    }
}

// Draws rings at both ends and the middle, four side lines, and two crossing diameters on each
// end. With start equal to end, up is zero: the rings fall back to world up and the lines have no
// length.
void GizmosExtensions::DrawCylinder(const glm::vec3& start, const glm::vec3& end, const Color& color, float radius) {
    const glm::vec3 up = Normalized(end - start) * radius;
    const glm::vec3 forward = Slerp(up, -up, 0.5f);
    // Of unit length, unlike forward, which already carries the radius. That is why the lines
    // below multiply right by the radius but not forward.
    const glm::vec3 right = Normalized(glm::cross(up, forward));
    DrawCircle(start, up, color, radius);
    DrawCircle(end, -up, color, radius);
    DrawCircle((start + end) * 0.5f, up, color, radius);
    ColorScope scope(color);
    Gizmos::DrawLine(start + right * radius, end + right * radius);
    Gizmos::DrawLine(start - right * radius, end - right * radius);
    Gizmos::DrawLine(start + forward, end + forward);
    Gizmos::DrawLine(start - forward, end - forward);
    Gizmos::DrawLine(start - right * radius, start + right * radius);
    Gizmos::DrawLine(start - forward, start + forward);
    Gizmos::DrawLine(end - right * radius, end + right * radius);
    Gizmos::DrawLine(end - forward, end + forward);
}

// The tip is at position, and the length of direction is the height. Four slanted rays and two
// circles outline the cone.
void GizmosExtensions::DrawCone(const glm::vec3& position, const glm::vec3& direction, const Color& color,
                                float angle) {
    const float length = glm::length(direction);
    const glm::vec3 forward = Slerp(direction, -direction, 0.5f);
    const glm::vec3 right = Normalized(glm::cross(direction, forward));
    // The side vectors stand at 90 degrees to the direction, so angle / 90 is the Slerp fraction
    // that opens by exactly that angle: 45 gives 0.5.
    const float t = std::clamp(angle, 0.0f, 90.0f) / 90.0f;
    const glm::vec3 slant = Normalized(Slerp(direction, forward, t));
    const glm::vec3 axis = Normalized(direction);
    const float along = glm::dot(slant, axis);
    // Stretches the slanted side until it reaches the base plane. Height 2 at 60 degrees has a
    // cosine of 0.5, so the side is 4 long. Near 90 degrees the cosine vanishes, and 0 avoids
    // dividing by it.
    const float slantLength = std::fabs(along) < 1e-6f ? 0.0f : length / along;
    const glm::vec3 base = position + direction;
    ColorScope scope(color);
    glm::vec3 firstEnd = position;
    bool first = true;
    // forward is as long as direction while right is a unit vector, hence the factor on right
    // alone.
    for (const glm::vec3& toward : {forward, -forward, right * length, -right * length}) {
        const glm::vec3 ray = Normalized(Slerp(direction, toward, t)) * slantLength;
        Gizmos::DrawRay(position, ray);
        if (first) firstEnd = position + ray;
        first = false;
    }
    // The end of the first ray lies on the rim, so its distance from the base centre is the
    // radius.
    const float circleRadius = glm::length(firstEnd - base);
    // Current() keeps the colour the scope has just set. A cone widens evenly, so the circle at
    // half height has half the radius.
    DrawCircle(base, direction, Current(), circleRadius);
    DrawCircle(position + direction * 0.5f, direction, Current(), circleRadius * 0.5f);
}

void GizmosExtensions::DrawArrow(const glm::vec3& position, const glm::vec3& direction, const Color& color,
                                 float angle, float headLength) {
    // Without a direction there is neither a shaft nor a way to point the head, so nothing is
    // drawn.
    if (IsZero(direction)) return;
    ColorScope scope(color);
    if (std::fabs(angle) > 0.0f) {
        // The cone has its tip at the arrow's end and opens back towards the start. Its length is
        // a share of the arrow held between 0 and 1: an arrow of 10 with 0.3 gets a head of 3.
        const glm::vec3 cone =
            -Normalized(direction) * glm::length(direction) * std::min(std::max(headLength, 0.0f), 1.0f);
        DrawCone(position + direction, cone, Current(), std::fabs(angle));
    }
    Gizmos::DrawRay(position, direction);
}

void GizmosExtensions::DrawCapsule(const glm::vec3& point1, const glm::vec3& point2, float radius,
                                   const Color& color) {
    // Coincident points give no axis to build the sides from; the shape is then just a sphere.
    if (IsZero(point2 - point1)) {
        DrawWireSphere(point1, radius, color);
        return;
    }
    const glm::vec3 up = Normalized(point2 - point1) * radius;
    const glm::vec3 forward = Slerp(up, -up, 0.5f);
    const glm::vec3 right = Normalized(glm::cross(up, forward));
    DrawCircle(point1, up, color, radius);
    DrawCircle(point2, -up, color, radius);
    ColorScope scope(color);
    const std::array<glm::vec3, 4> sides = {right * radius, -right * radius, forward, -forward};
    // The sides are offset equally at both points, so these lines run parallel to the axis.
    for (const glm::vec3& side : sides) Gizmos::DrawLine(point1 + side, point2 + side);
    constexpr int Segments = 25;
    for (int end = 0; end < 2; ++end) {
        const glm::vec3 center = end == 0 ? point1 : point2;
        // The poles point away from each other, which makes the two ends bulge outwards.
        const glm::vec3 pole = end == 0 ? -up : up;
        for (const glm::vec3& side : sides)
            for (int i = 1; i <= Segments; ++i) {
                // Each quarter arc from side to pole is cut into 25 pieces of 3.6 degrees. The
                // cast comes before the division, since dividing integers would give 0 for all but
                // the last step.
                const glm::vec3 from = Slerp(side, pole, static_cast<float>(i - 1) / Segments);
                const glm::vec3 to = Slerp(side, pole, static_cast<float>(i) / Segments);
                Gizmos::DrawLine(center + from, center + to);
            }
    }
}

void GizmosExtensions::DrawFrustum(const Engine::Camera& camera, const Color& color) {
    ColorScope scope(color);
    const Engine::Transform* transform = camera.GetTransform();
    // The pose goes into the matrix, so the frustum itself is drawn at the origin. A camera
    // without a transform is drawn unplaced.
    Gizmos::SetMatrix(transform != nullptr ? PositionRotation(transform->GetPosition(), transform->GetRotation())
                                           : glm::mat4(1.0f));
    // The far plane comes before the near plane in this call.
    Gizmos::DrawFrustum(glm::vec3(0.0f), camera.GetFieldOfView(), camera.GetFarClipPlane(),
                        camera.GetNearClipPlane(), camera.GetAspect());
    // ColorScope restores only the colour, so the matrix is reset by hand. It becomes identity,
    // not whatever was set before the call.
    Gizmos::SetMatrix(glm::mat4(1.0f));
}

void GizmosExtensions::DrawPlane(const glm::vec3& start, const glm::vec3& end, const glm::vec3& upward, float height,
                                 const Color& color) {
    const float distance = glm::length(end - start);
    // Has to precede LookRotation, which needs a direction to look along.
    if (Approximately(distance, 0.0f)) return;
    ColorScope scope(color);
    // The extra turn acts first and brings local x onto local z, which LookRotation then aims at
    // the end point. Local x thus runs from start to end.
    const glm::quat rotation = Engine::Math::LookRotation(end - start, upward) *
                               glm::angleAxis(glm::radians(-90.0f), Engine::Math::Up());
    Gizmos::SetMatrix(PositionRotation(start, rotation));
    // Centring at half the distance and height puts a lower corner on start: 4 long and 1 high is
    // centred at (2, 0.5). The depth is the smallest positive float, so the cube is flat without
    // being zero.
    Gizmos::DrawCube(glm::vec3(distance * 0.5f, height * 0.5f, 0.0f),
                     glm::vec3(distance, height, std::numeric_limits<float>::denorm_min()));
    Gizmos::SetMatrix(glm::mat4(1.0f));
}

void GizmosExtensions::DrawPlane(const Engine::Transform& self, float width, float height, const Color& color) {
    const glm::vec3 position = self.GetPosition();
    DrawPlane(position, position + self.Forward() * width, self.Up(), height, color);
}

// The direction is not normalized, so its length multiplies the distance: length 2 and distance 3
// draw a line of 6.
void GizmosExtensions::DrawDirection(const glm::vec3& position, const glm::vec3& direction, float distance,
                                     const Color& color) {
    ColorScope scope(color);
    Gizmos::DrawLine(position, position + direction * distance);
}

void GizmosExtensions::DrawDirection(const Engine::Transform& self, const Color& color) {
    const glm::vec3 position = self.GetPosition();
    DrawDirection(position, Engine::Math::Forward(), self.GetLocalScale().x, color);
}

void GizmosExtensions::DrawBox(const glm::vec3& origin, const glm::vec3& halfExtents, const glm::quat& orientation,
                               const Color& color) {
    DrawBox(Box(origin, halfExtents, orientation), color);
}

// Four front edges, four back edges, then the four that join front to back.
void GizmosExtensions::DrawBox(const Box& box, const Color& color) {
    ColorScope scope(color);
    Gizmos::DrawLine(box.frontTopLeft(), box.frontTopRight());
    Gizmos::DrawLine(box.frontTopRight(), box.frontBottomRight());
    Gizmos::DrawLine(box.frontBottomRight(), box.frontBottomLeft());
    Gizmos::DrawLine(box.frontBottomLeft(), box.frontTopLeft());
    Gizmos::DrawLine(box.backTopLeft(), box.backTopRight());
    Gizmos::DrawLine(box.backTopRight(), box.backBottomRight());
    Gizmos::DrawLine(box.backBottomRight(), box.backBottomLeft());
    Gizmos::DrawLine(box.backBottomLeft(), box.backTopLeft());
    Gizmos::DrawLine(box.frontTopLeft(), box.backTopLeft());
    Gizmos::DrawLine(box.frontTopRight(), box.backTopRight());
    Gizmos::DrawLine(box.frontBottomRight(), box.backBottomRight());
    Gizmos::DrawLine(box.frontBottomLeft(), box.backBottomLeft());
}

// Shows the box where the cast stopped, with its centre moved along the direction by the hit
// distance.
void GizmosExtensions::DrawBoxCastOnHit(const glm::vec3& origin, const glm::vec3& halfExtents,
                                        const glm::quat& orientation, const glm::vec3& direction,
                                        float hitInfoDistance, const Color& color) {
    DrawBox(CastCenterOnCollision(origin, direction, hitInfoDistance), halfExtents, orientation, color);
}

void GizmosExtensions::DrawBoxCastBox(const glm::vec3& origin, const glm::vec3& halfExtents,
                                      const glm::quat& orientation, const glm::vec3& direction, float distance,
                                      const Color& color) {
    const Box from(origin, halfExtents, orientation);
    // Normalizing makes distance the true length of the sweep. A zero direction leaves both boxes
    // in the same place.
    const Box to(origin + Normalized(direction) * distance, halfExtents, orientation);
    DrawBox(from, color);
    DrawBox(to, color);
    ColorScope scope(color);
    // Both boxes share size and rotation, so lines between equal corners run parallel to the sweep
    // and outline its volume.
    Gizmos::DrawLine(from.frontTopLeft(), to.frontTopLeft());
    Gizmos::DrawLine(from.frontTopRight(), to.frontTopRight());
    Gizmos::DrawLine(from.frontBottomLeft(), to.frontBottomLeft());
    Gizmos::DrawLine(from.frontBottomRight(), to.frontBottomRight());
    Gizmos::DrawLine(from.backTopLeft(), to.backTopLeft());
    Gizmos::DrawLine(from.backTopRight(), to.backTopRight());
    Gizmos::DrawLine(from.backBottomLeft(), to.backBottomLeft());
    Gizmos::DrawLine(from.backBottomRight(), to.backBottomRight());
}

void GizmosExtensions::DrawSphereCast(const glm::vec3& origin, const glm::vec3& direction, float distance,
                                      float radius, const Color& color) {
    const glm::vec3 end = origin + Normalized(direction) * distance;
    DrawWireSphere(origin, radius, color);
    DrawWireSphere(end, radius, color);
    // The offsets follow the world axes, not the cast direction, so the six lines join matching
    // points of the two spheres whichever way the cast goes.
    const glm::vec3 up = Engine::Math::Up() * radius;
    const glm::vec3 right = Engine::Math::Right() * radius;
    const glm::vec3 depth = Normalized(glm::cross(Engine::Math::Up(), Engine::Math::Right())) * radius;
    ColorScope scope(color);
    for (const glm::vec3& offset : {up, -up, right, -right, depth, -depth})
        Gizmos::DrawLine(origin + offset, end + offset);
}

// A direction of (0, 0, 5) and a hit distance of 2 move the origin by (0, 0, 2): only the heading
// counts.
glm::vec3 GizmosExtensions::CastCenterOnCollision(const glm::vec3& origin, const glm::vec3& direction,
                                                  float hitInfoDistance) {
    return origin + Normalized(direction) * hitInfoDistance;
}

glm::vec3 GizmosExtensions::RotatePointAroundPivot(const glm::vec3& point, const glm::vec3& pivot,
                                                   const glm::quat& rotation) {
    // The point is taken relative to the pivot, turned, and moved back; the pivot itself stays
    // fixed.
    return pivot + rotation * (point - pivot);
}

void GizmosExtensions::DrawLocalCube(const Color& color, const glm::vec3& lbb, const glm::vec3& rbb,
                                     const glm::vec3& lbf, const glm::vec3& rbf, const glm::vec3& lub,
                                     const glm::vec3& rub, const glm::vec3& luf, const glm::vec3& ruf) {
    // The first four corners are joined as a ring in parameter order, the last four as a second
    // ring, and then each to its partner. Corners passed in another order would turn edges into
    // diagonals.
    ColorScope scope(color);
    Gizmos::DrawLine(lbb, rbb);
    Gizmos::DrawLine(rbb, lbf);
    Gizmos::DrawLine(lbf, rbf);
    Gizmos::DrawLine(rbf, lbb);
    Gizmos::DrawLine(lub, rub);
    Gizmos::DrawLine(rub, luf);
    Gizmos::DrawLine(luf, ruf);
    Gizmos::DrawLine(ruf, lub);
    Gizmos::DrawLine(lbb, lub);
    Gizmos::DrawLine(rbb, rub);
    Gizmos::DrawLine(lbf, luf);
    Gizmos::DrawLine(rbf, ruf);
}

void GizmosExtensions::DrawLocalCube(const Engine::Transform& transform, const glm::vec3& size, const Color& color,
                                     const glm::vec3&) {
    // Box takes half extents, so the full size is halved. Only position and rotation are read; the
    // transform's scale does not enlarge the box.
    DrawBox(Box(transform.GetPosition(), size * 0.5f, transform.GetRotation()), color);
}

void GizmosExtensions::DrawLocalCube(const glm::mat4& space, const glm::vec3& cubeSize, const Color& color,
                                     const glm::vec3& center) {
    // Zero, the declared default, stands for a cube of side 1.
    const glm::vec3 size = IsZero(cubeSize) ? glm::vec3(1.0f) : cubeSize;
    const glm::vec3 c = center;
    const glm::vec3 s = size * 0.5f;
    // The signs pick a corner in local space, and the matrix is applied last, so its scale also
    // acts on the centre offset. Size 2 about a zero centre puts corner(1, -1, 1) at (1, -1, 1).
    auto corner = [&space, &c, &s](float x, float y, float z) {
        return AffinePoint(space, glm::vec3(c.x + x * s.x, c.y + y * s.y, c.z + z * s.z));
    };
    DrawLocalCube(color, corner(-1, -1, -1), corner(1, -1, -1), corner(1, -1, 1), corner(-1, -1, 1),
                  corner(-1, 1, -1), corner(1, 1, -1), corner(1, 1, 1), corner(-1, 1, 1));
}

void GizmosExtensions::DrawLocalCube(const glm::vec3& position, const glm::quat& rotation, const glm::vec3& size,
                                     const Color& color) {
    DrawLocalCube(PositionRotation(position, rotation), size, color, glm::vec3(0.0f));
}

// Passing the colour's address selects the timed lines. No ColorScope is involved, so an all-zero
// colour is handed on as it is, not replaced by the current one.
void GizmosExtensions::DebugDrawBounds(const Engine::Bounds& bounds, const Color& color, float duration) {
    Edges(bounds.GetMin(), bounds.GetMax(), duration, &color);
}

}  // namespace Tundralis
