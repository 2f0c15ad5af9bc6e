#pragma once

#include <cstdint>
#include <vector>

#include <glm/glm.hpp>

#include "platform/core/Color.h"

namespace Engine {

// The editor's debug-drawing surface. Nothing draws: each call is recorded,
// with the colour and matrix current at the call, so development views and
// tests read back what a component drew. The oldest half is dropped past
// MaxCommands, so a component drawing every frame cannot grow it without end.
class Gizmos {
public:
    enum class Kind : std::uint8_t { Line, Ray, WireSphere, Sphere, Cube, Frustum };

    struct Command {
        Kind kind = Kind::Line;
        // Line: from, to. Ray: origin, direction. Spheres: centre. Cube: centre, size.
        glm::vec3 a{0.0f};
        glm::vec3 b{0.0f};
        float radius = 0.0f;
        // Frustum: field of view (degrees), far and near distances, aspect.
        float fov = 0.0f, farClip = 0.0f, nearClip = 0.0f, aspect = 0.0f;
        Color color;
        glm::mat4 matrix{1.0f};
    };
    static constexpr std::size_t MaxCommands = 16384;

    static Color GetColor();
    static void SetColor(const Color& color);
    static const glm::mat4& GetMatrix();
    static void SetMatrix(const glm::mat4& matrix);

    static void DrawLine(const glm::vec3& from, const glm::vec3& to);
    static void DrawRay(const glm::vec3& origin, const glm::vec3& direction);
    static void DrawWireSphere(const glm::vec3& center, float radius);
    static void DrawSphere(const glm::vec3& center, float radius);
    static void DrawCube(const glm::vec3& center, const glm::vec3& size);
    static void DrawFrustum(const glm::vec3& center, float fov, float farClip, float nearClip, float aspect);

    static const std::vector<Command>& Commands();
    static void ClearCommands();
    // Commands cleared, colour white, matrix identity (start of each test).
    static void Reset();
};

}  // namespace Engine
