/*
 * Builds a counting goal whose total is the number of scene objects its settings list.
 */
#include "expeditions/goals/SceneObjectsChunkGoal.h"

namespace Tundralis::Gameplay {

namespace {

// Runs before the base class is constructed, as the total is one of its arguments; settings of
// another class throw, so no goal is made.
std::int32_t ListedCount(const ChunkGoalSettings& settings) {
    const auto* typed = dynamic_cast<const SceneObjectsChunkGoalSettings*>(&settings);
    if (typed == nullptr) throw Engine::TypeError("the goal takes settings of another class");
    return typed->ObjectCount();
}

}  // namespace

SceneObjectsChunkGoal::SceneObjectsChunkGoal(const ChunkGoalSettings& settings, IModelsHolder& models)
    : GoalBase(settings, models, ListedCount(settings)) {}

}  // namespace Tundralis::Gameplay
