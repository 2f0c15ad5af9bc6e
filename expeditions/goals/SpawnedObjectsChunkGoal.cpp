/*
 * Builds a counting goal with its total taken from the settings, which throws if they are of
 * another class.
 */
#include "expeditions/goals/SpawnedObjectsChunkGoal.h"

#include <algorithm>

namespace Tundralis::Gameplay {

namespace {

const SpawnedObjectsChunkGoalSettings& Typed(const ChunkGoalSettings& settings) {
    const auto* typed = dynamic_cast<const SpawnedObjectsChunkGoalSettings*>(&settings);
    if (typed == nullptr) throw Engine::TypeError("the goal takes settings of another class");
    return *typed;
}

}  // namespace

SpawnedObjectsChunkGoal::SpawnedObjectsChunkGoal(const ChunkGoalSettings& settings, IModelsHolder& models)
    : GoalBase(settings, models, Typed(settings).ObjectCount()) {}

void SpawnedObjectsChunkGoal::SetTotalValue(std::int32_t total) {
    // With an object count of 5, a total of 8 becomes 5 and -2 becomes 0. A negative count is
    // raised to 0, since clamp needs ordered bounds.
    _total = std::clamp(total, 0, std::max(0, _settings.ObjectCount()));
}

}  // namespace Tundralis::Gameplay
