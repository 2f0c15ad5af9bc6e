#pragma once

#include <vector>

#include <glm/glm.hpp>

#include "platform/core/Color.h"

namespace Engine {

// Development lines. Nothing draws them; the last lines drawn are kept for
// development views and tests to read back (at most MaxLines).
class Debug {
public:
    struct Line {
        glm::vec3 start{0.0f};
        glm::vec3 end{0.0f};
        Color color;
        float duration = 0.0f;
        bool depthTest = true;
    };
    static constexpr size_t MaxLines = 1024;

    static void DrawLine(const glm::vec3& start, const glm::vec3& end, const Color& color = Color::White(),
                         float duration = 0.0f, bool depthTest = true);
    static const std::vector<Line>& Lines();
    static void ClearLines();
};

}  // namespace Engine
