/*
 * Turns each draw call into a Command value and appends it to one list that lives as long as the
 * process. The draw methods fill in the shape through Of, then Record stamps it with the current
 * colour and matrix, so a later SetColor or SetMatrix leaves stored commands as they were. This
 * shared state sits behind CurrentGizmos without a lock, so callers must not use it from several
 * threads at once.
 */
#include "platform/debugdraw/Gizmos.h"

namespace Engine {

namespace {

struct GizmosState {
    Color color = Color::White();
    glm::mat4 matrix{1.0f};
    std::vector<Gizmos::Command> commands;
};

GizmosState& CurrentGizmos() {
    static GizmosState state;
    return state;
}

void Record(Gizmos::Command command) {
    GizmosState& state = CurrentGizmos();
    // At 16384 commands the first 8192 go, and the new one makes 8193. Dropping half at once keeps
    // the shift of the remaining elements rare, instead of one on each call.
    if (state.commands.size() >= Gizmos::MaxCommands)
        state.commands.erase(state.commands.begin(), state.commands.begin() + Gizmos::MaxCommands / 2);
    command.color = state.color;
    command.matrix = state.matrix;
    state.commands.push_back(command);
}

Gizmos::Command Of(Gizmos::Kind kind, const glm::vec3& a, const glm::vec3& b, float radius = 0.0f) {
    Gizmos::Command command;
    command.kind = kind;
    command.a = a;
    command.b = b;
    command.radius = radius;
    return command;
}

}  // namespace

Color Gizmos::GetColor() { return CurrentGizmos().color; }
void Gizmos::SetColor(const Color& color) { CurrentGizmos().color = color; }
const glm::mat4& Gizmos::GetMatrix() { return CurrentGizmos().matrix; }
void Gizmos::SetMatrix(const glm::mat4& matrix) { CurrentGizmos().matrix = matrix; }

void Gizmos::DrawLine(const glm::vec3& from, const glm::vec3& to) { Record(Of(Kind::Line, from, to)); }
void Gizmos::DrawRay(const glm::vec3& origin, const glm::vec3& direction) {
    Record(Of(Kind::Ray, origin, direction));
}
void Gizmos::DrawWireSphere(const glm::vec3& center, float radius) {
    Record(Of(Kind::WireSphere, center, glm::vec3(0.0f), radius));
}
void Gizmos::DrawSphere(const glm::vec3& center, float radius) {
    Record(Of(Kind::Sphere, center, glm::vec3(0.0f), radius));
}
void Gizmos::DrawCube(const glm::vec3& center, const glm::vec3& size) { Record(Of(Kind::Cube, center, size)); }

void Gizmos::DrawFrustum(const glm::vec3& center, float fov, float farClip, float nearClip, float aspect) {
    Command command = Of(Kind::Frustum, center, glm::vec3(0.0f));
    command.fov = fov;
    command.farClip = farClip;
    command.nearClip = nearClip;
    command.aspect = aspect;
    Record(command);
}

// Refers to the live list: a later draw, clear or Reset changes it and may invalidate references
// to its elements.
const std::vector<Gizmos::Command>& Gizmos::Commands() { return CurrentGizmos().commands; }
void Gizmos::ClearCommands() { CurrentGizmos().commands.clear(); }

void Gizmos::Reset() {
    GizmosState& state = CurrentGizmos();
    state.commands.clear();
    state.color = Color::White();
    state.matrix = glm::mat4(1.0f);
}

}  // namespace Engine
