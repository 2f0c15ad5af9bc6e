/*
 * Declares a set of static drawing functions and the scope that guards their colour. The functions
 * keep no state of their own; what they share is the current colour and matrix of the drawing
 * surface. Most take a colour that defaults to Current(), the marker ColorScope understands, so
 * shapes can be nested without passing the real colour down. Box holds the corner geometry the box
 * functions draw, and the vector helpers at the end supply the directions for round shapes.
 */
#pragma once

#include <string_view>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "platform/camera/Bounds.h"
#include "platform/core/Color.h"

namespace Engine {
// Used only by reference here, so the full definitions are needed only where the functions are
// implemented.
class Camera;
class Transform;
}  // namespace Engine

namespace Tundralis {

// Sets the debug-drawing colour for its lifetime; the all-zero colour keeps
// the colour that is current, so helpers called with it draw in their caller's.
class ColorScope {
public:
    explicit ColorScope(const Engine::Color& color);
    // Restores on every way out of the block, early returns included. Nested scopes end in reverse
    // order, so each hands back the colour it found.
    ~ColorScope() { Dispose(); }
    // A copy would restore the same colour a second time, at the end of its own life, and undo
    // anything set in between.
    ColorScope(const ColorScope&) = delete;
    ColorScope& operator=(const ColorScope&) = delete;
    // Restores the remembered colour; a second call does nothing.
    void Dispose();

private:
    Engine::Color oldColor;
    bool _disposed = false;
};

// Debug shapes for the editor's scene view, each in a colour (all zeros: the
// current one). They only record into the debug-draw surface; nothing in the
// game depends on them.
class GizmosExtensions {
public:
    // The editor's handle colour; the handle API does not exist here.
    struct HandleColorScope {
        // The argument is ignored: oldColor is white whatever is passed, and Dispose has nothing
        // to restore.
        explicit HandleColorScope(const Engine::Color&) : oldColor(Engine::Color::White()) {}
        void Dispose() {}
        Engine::Color oldColor;
    };

    // An oriented box by its four front corners around `origin`; the back
    // corners mirror them through it.
    struct Box {
        // These four are offsets from origin with any rotation already applied, not world
        // positions. The accessors without the local prefix add origin.
        glm::vec3 localFrontTopLeft{0.0f};
        glm::vec3 localFrontTopRight{0.0f};
        glm::vec3 localFrontBottomLeft{0.0f};
        glm::vec3 localFrontBottomRight{0.0f};
        glm::vec3 origin{0.0f};

        // Leaves all corners on the origin, a box whose edges have no length.
        Box() = default;
        // Half extents, not the full size: (1, 2, 3) makes a box 2 wide, 4 high and 6 deep.
        Box(const glm::vec3& origin, const glm::vec3& halfExtents);
        Box(const glm::vec3& origin, const glm::vec3& halfExtents, const glm::quat& orientation);

        // Negating flips all three signs, so the back top left comes from the front bottom right:
        // (1, -2, -3) becomes (-1, 2, 3). It also holds after Rotate, since opposite corners stay
        // opposite.
        glm::vec3 localBackTopLeft() const { return -localFrontBottomRight; }
        glm::vec3 localBackTopRight() const { return -localFrontBottomLeft; }
        glm::vec3 localBackBottomLeft() const { return -localFrontTopRight; }
        glm::vec3 localBackBottomRight() const { return -localFrontTopLeft; }
        glm::vec3 frontTopLeft() const { return origin + localFrontTopLeft; }
        glm::vec3 frontTopRight() const { return origin + localFrontTopRight; }
        glm::vec3 frontBottomLeft() const { return origin + localFrontBottomLeft; }
        glm::vec3 frontBottomRight() const { return origin + localFrontBottomRight; }
        glm::vec3 backTopLeft() const { return origin + localBackTopLeft(); }
        glm::vec3 backTopRight() const { return origin + localBackTopRight(); }
        glm::vec3 backBottomLeft() const { return origin + localBackBottomLeft(); }
        glm::vec3 backBottomRight() const { return origin + localBackBottomRight(); }

        void Rotate(const glm::quat& orientation);
    };

    static constexpr bool IsHandleHackAvailable = false;
    // A marker more than a colour: ColorScope takes it as keeping what is set. Really drawing in
    // transparent black is therefore not possible through these functions.
    static constexpr Engine::Color Current() { return Engine::Color(0, 0, 0, 0); }

    // The scale is the full length of each of the three crossing lines.
    static void DrawPoint(const glm::vec3& position, const Engine::Color& color = Current(), float scale = 1.0f);
    static void DrawRay(const glm::vec3& position, const glm::vec3& direction, const Engine::Color& color = Current());
    static void DrawLine(const glm::vec3& from, const glm::vec3& to, const Engine::Color& color = Current());
    static void DrawBounds(const Engine::Bounds& bounds, const Engine::Color& color = Current());
    static void DrawWireSphere(const glm::vec3& center, float radius = 1.0f, const Engine::Color& color = Current());
    static void DrawSphere(const glm::vec3& position, float radius, const Engine::Color& color = Current());
    static void DrawSphere(const Engine::Transform& self, const Engine::Color& color = Current());
    // The zero default for up is replaced by world up when drawing.
    static void DrawCircle(const glm::vec3& position, const glm::vec3& up = glm::vec3(0.0f),
                           const Engine::Color& color = Current(), float radius = 1.0f);
    static void DrawCylinder(const glm::vec3& start, const glm::vec3& end, const Engine::Color& color = Current(),
                             float radius = 1.0f);
    // The angle is in degrees from the axis to the side, so the full opening is twice as wide: 45
    // opens to 90.
    static void DrawCone(const glm::vec3& position, const glm::vec3& direction, const Engine::Color& color = Current(),
                         float angle = 45.0f);
    // headLength is a fraction of the arrow, not a distance. An angle of 0 leaves out the head,
    // and a negative angle acts like its positive value.
    static void DrawArrow(const glm::vec3& position, const glm::vec3& direction, const Engine::Color& color = Current(),
                          float angle = 15.0f, float headLength = 0.3f);
    // The points are the centres of the round ends, not the tips: points 4 apart with radius 1
    // give a capsule 6 long.
    static void DrawCapsule(const glm::vec3& point1, const glm::vec3& point2, float radius = 1.0f,
                            const Engine::Color& color = Current());
    static void DrawFrustum(const Engine::Camera& camera, const Engine::Color& color = Current());
    // The line from start to end is one edge, and height extends from it towards the upward side.
    static void DrawPlane(const glm::vec3& start, const glm::vec3& end, const glm::vec3& upward, float height = 1.0f,
                          const Engine::Color& color = Current());
    // Runs from the transform's position along its forward direction by width, so the position is
    // a corner and not the centre.
    static void DrawPlane(const Engine::Transform& self, float width, float height = 1.0f,
                          const Engine::Color& color = Current());
    static void DrawDirection(const glm::vec3& position, const glm::vec3& direction, float distance = 1.0f,
                              const Engine::Color& color = Current());
    static void DrawDirection(const Engine::Transform& self, const Engine::Color& color = Current());
    static float GetHandleSize(const glm::vec3&) { return 1.0f; }
    // The handle API: nothing is drawn.
    static void DrawLabel(const glm::vec3&, std::string_view, const void* = nullptr,
                          const Engine::Color& = Current(), float = 0.0f, float = 0.0f) {}
    static void DrawArc(const glm::vec3&, const glm::vec3&, const glm::vec3&, float, float, const Engine::Color&,
                        bool = true) {}
    static void DrawAngleBetween(const glm::vec3&, const glm::vec3&, const glm::vec3&, const glm::vec3&, float,
                                 const Engine::Color&, bool = true, bool = false) {}
    // Takes half extents, whereas the DrawLocalCube forms with a size take the full size.
    static void DrawBox(const glm::vec3& origin, const glm::vec3& halfExtents, const glm::quat& orientation,
                        const Engine::Color& color = Current());
    static void DrawBox(const Box& box, const Engine::Color& color = Current());
    static void DrawBoxCastOnHit(const glm::vec3& origin, const glm::vec3& halfExtents, const glm::quat& orientation,
                                 const glm::vec3& direction, float hitInfoDistance,
                                 const Engine::Color& color = Current());
    static void DrawBoxCastBox(const glm::vec3& origin, const glm::vec3& halfExtents, const glm::quat& orientation,
                               const glm::vec3& direction, float distance, const Engine::Color& color = Current());
    // Has no default colour; passing Current() keeps the one already set.
    static void DrawSphereCast(const glm::vec3& origin, const glm::vec3& direction, float distance, float radius,
                               const Engine::Color& color);
    static glm::vec3 CastCenterOnCollision(const glm::vec3& origin, const glm::vec3& direction, float hitInfoDistance);
    static glm::vec3 RotatePointAroundPivot(const glm::vec3& point, const glm::vec3& pivot, const glm::quat& rotation);
    static void DrawLocalCube(const Engine::Color& color, const glm::vec3& lbb, const glm::vec3& rbb,
                              const glm::vec3& lbf, const glm::vec3& rbf, const glm::vec3& lub, const glm::vec3& rub,
                              const glm::vec3& luf, const glm::vec3& ruf);
    // The centre is not applied here (the matrix form applies it); nothing calls this form.
    static void DrawLocalCube(const Engine::Transform& transform, const glm::vec3& size,
                              const Engine::Color& color = Current(), const glm::vec3& center = glm::vec3(0.0f));
    // The only form that applies the centre. It is given in the matrix's local space, so the
    // matrix moves, turns and scales it too.
    static void DrawLocalCube(const glm::mat4& space, const glm::vec3& size = glm::vec3(0.0f),
                              const Engine::Color& color = Current(), const glm::vec3& center = glm::vec3(0.0f));
    // Builds a matrix without scale and hands over to the matrix form, so a zero size again means
    // a unit cube.
    static void DrawLocalCube(const glm::vec3& position, const glm::quat& rotation,
                              const glm::vec3& size = glm::vec3(0.0f), const Engine::Color& color = Current());
    // Timed development lines that stay `duration` seconds.
    static void DebugDrawBounds(const Engine::Bounds& bounds, const Engine::Color& color, float duration = 5.0f);

    // Length above 1e-5: divided by it; else zero.
    static glm::vec3 Normalized(const glm::vec3& vector);
    // Between two directions, lengths interpolated too; opposite directions
    // turn about an axis perpendicular to them.
    static glm::vec3 Slerp(const glm::vec3& from, const glm::vec3& to, float t);
};

}  // namespace Tundralis
