/*
 * Completes point-of-interest goals from visits and takes each served point out of the scene. Init
 * lists and subscribes to the active points below the handler; a visit arrives at Poi_OnVisited,
 * which triggers the matching goal and deactivates the point. LoadProgress brings a restored
 * goal's point to the same end state without a visit, and must follow Init because it searches the
 * list Init fills.
 */
#include "expeditions/goals/PointOfInterestChunkGoalHandler.h"

#include "expeditions/chunks/ChunkPointOfInterest.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "spine/registry/SceneObjectsRegistry.h"

namespace Tundralis::Gameplay {

void PointOfInterestChunkGoalHandler::Init(IModelsHolder& models, const std::vector<ChunkGoal*>& goals) {
    PointOfInterestHandlerBase::Init(models, goals);
    for (ChunkPointOfInterest* point : SceneObjectsRegistry::GetAllGuidOwners<ChunkPointOfInterest>()) {
        // Checked once: a point activated after Init is not in the list, so its visits go unheard.
        if (!point->GetGameObject()->IsActiveInHierarchy()) continue;
        if (!point->GetTransform()->IsChildOf(GetTransform())) continue;
        Point& entry = _pointsOfInterest.emplace_back();
        entry.point = point;
        entry.visited = Engine::Subscription(point->OnVisited, [this](const SerializableGuid& id) { Poi_OnVisited(id); });
    }
}

void PointOfInterestChunkGoalHandler::Poi_OnVisited(const SerializableGuid& id) {
    for (PointOfInterestChunkGoal* goal : Goals()) {
        if (goal->CheckCompletion() || goal->Settings().TargetId() != id) continue;
        Point* point = FindPoint(id);
        // Held by reference: the goal's listeners may clear the handler's lists.
        Engine::Ref<ChunkPointOfInterest> served = point != nullptr ? point->point : Engine::Ref<ChunkPointOfInterest>();
        // Comes before the goal is triggered because `point` points into the list, which may be
        // cleared by then; afterwards only `served` is used.
        if (point != nullptr) point->visited.Reset();
        goal->TargetInspected();
        if (ChunkPointOfInterest* live = served.Get()) live->GetGameObject()->SetActive(false);
        return;
    }
}

void PointOfInterestChunkGoalHandler::LoadProgress(const ChunkGoalHandlerData& record) {
    PointOfInterestHandlerBase::LoadProgress(record);
    const PointOfInterestChunkGoal* goal = FindGoal(record.goalID);
    if (goal == nullptr) return;
    Point* point = FindPoint(goal->Settings().TargetId());
    // A finished one-shot goal is recorded as 1; with 0, the point stays active and subscribed,
    // waiting for its visit.
    if (record.currentValue != 1 || point == nullptr) return;
    // Unsubscribed first, so a visit event raised while marking the point cannot reach
    // Poi_OnVisited.
    point->visited.Reset();
    if (ChunkPointOfInterest* live = point->point.Get()) {
        live->MarkVisited(false);
        live->GetGameObject()->SetActive(false);
    }
}

std::vector<ICameraFocusable*> PointOfInterestChunkGoalHandler::ProvideCameraTargets(const SerializableGuid& goalId) {
    std::vector<ICameraFocusable*> targets;
    const PointOfInterestChunkGoal* goal = FindGoal(goalId);
    if (goal == nullptr) return targets;
    Point* entry = FindPoint(goal->Settings().TargetId());
    ChunkPointOfInterest* point = entry != nullptr ? entry->point.Get() : nullptr;
    if (point == nullptr) return targets;
    const std::vector<ICameraFocusable*>& listed = point->ObjectsToFocusOn();
    // For example, a list of one empty entry and A gives just A, while a list with no entries
    // falls through to the point itself.
    if (!listed.empty()) {
        // A list of only empty entries shows nothing rather than the point.
        for (ICameraFocusable* target : listed)
            if (target != nullptr) targets.push_back(target);
        return targets;
    }
    targets.push_back(point);
    return targets;
}

void PointOfInterestChunkGoalHandler::Dispose() {
    _pointsOfInterest.clear();
    PointOfInterestHandlerBase::Dispose();
}

// Served points are still included while they exist: only their subscription is reset, and the
// entry stays until Dispose.
std::vector<ChunkPointOfInterest*> PointOfInterestChunkGoalHandler::PointsOfInterest() const {
    std::vector<ChunkPointOfInterest*> points;
    for (const Point& entry : _pointsOfInterest)
        if (ChunkPointOfInterest* point = entry.point.Get()) points.push_back(point);
    return points;
}

// The result points into the vector and is valid only until that changes. Entries whose point is
// destroyed are skipped.
PointOfInterestChunkGoalHandler::Point* PointOfInterestChunkGoalHandler::FindPoint(const SerializableGuid& id) {
    for (Point& entry : _pointsOfInterest) {
        ChunkPointOfInterest* point = entry.point.Get();
        if (point != nullptr && point->Id() == id) return &entry;
    }
    return nullptr;
}

PointOfInterestChunkGoal* PointOfInterestChunkGoalHandler::FindGoal(const SerializableGuid& goalId) const {
    for (PointOfInterestChunkGoal* goal : Goals())
        if (goal->GetGoalID() == goalId) return goal;
    return nullptr;
}

}  // namespace Tundralis::Gameplay
