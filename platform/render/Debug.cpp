/*
 * Keeps debug lines in one process-wide list that recording, reading and clearing share.
 */
#include "platform/render/Debug.h"

namespace Engine {

namespace {
std::vector<Debug::Line>& Recorded() {
    static std::vector<Debug::Line> lines;
    return lines;
}
}  // namespace

void Debug::DrawLine(const glm::vec3& start, const glm::vec3& end, const Color& color, float duration, bool depthTest) {
    auto& lines = Recorded();
    // At 1024 lines the oldest 512 go in one step, so the remaining lines are shifted once per 512
    // calls rather than on each.
    if (lines.size() >= MaxLines) lines.erase(lines.begin(), lines.begin() + MaxLines / 2);
    lines.push_back(Line{start, end, color, duration, depthTest});
}

const std::vector<Debug::Line>& Debug::Lines() { return Recorded(); }

void Debug::ClearLines() { Recorded().clear(); }

}  // namespace Engine
