/*
 * Ties a destroy goal's total to the list in its settings: the constructor starts from the list's
 * full length, and later totals are kept within it.
 */
#include "expeditions/goals/DestroyObjectChunkGoal.h"

#include <algorithm>

namespace Tundralis::Gameplay {

namespace {

std::int32_t ListLength(const ChunkGoalSettings& settings) {
    const auto* typed = dynamic_cast<const DestroyObjectChunkGoalSettings*>(&settings);
    if (typed == nullptr) throw Engine::TypeError("the goal takes settings of another class");
    return static_cast<std::int32_t>(typed->DestructibleObjects().size());
}

}  // namespace

DestroyObjectChunkGoal::DestroyObjectChunkGoal(const ChunkGoalSettings& settings, IModelsHolder& models)
    : GoalBase(settings, models, ListLength(settings)) {}

void DestroyObjectChunkGoal::SetTotalValue(std::int32_t total) {
    // With three listed objects, 5 becomes 3 and -1 becomes 0.
    _total = std::clamp(total, 0, static_cast<std::int32_t>(_settings.DestructibleObjects().size()));
}

}  // namespace Tundralis::Gameplay
