/*
 * Finds the owner's transform, measures squared distances and logs empty variables for the tree
 * tasks.
 */
#include "combat/enemies/tasks/EnemyTaskVariables.h"

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Transform.h"

namespace Tundralis {

Engine::Transform* EnemyTaskVariables::OwnerTransform(const Engine::BtContext& context) {
    return context.owner != nullptr ? &context.owner->GetTransform() : nullptr;
}

float EnemyTaskVariables::SquaredDistance(glm::vec3 a, glm::vec3 b, bool ignoreY) {
    // Both points are copies, so the caller's heights stay untouched.
    if (ignoreY) a.y = b.y = 0.0f;
    const glm::vec3 d = a - b;
    return d.x * d.x + d.y * d.y + d.z * d.z;
}

void EnemyTaskVariables::ReportEmpty(const char* field) {
    // One flag covers all fields of a task, so a second empty field is not logged.
    if (_reported) return;
    _reported = true;
    Engine::Log::Error("[" + std::string(TaskName()) + "] the variable bound to '" + field + "' is empty: the task fails.");
}

}  // namespace Tundralis
