/*
 * Ties cinematic entries to trigger points in the scene. Reading creates entries that carry a
 * point, setup subscribes the start of the cinematic to that point's event, and disposal clears
 * the event and deactivates the point's game object. The same point is the camera target.
 */
#include "expeditions/goals/SimpleCinematicChunkGoalHandler.h"

#include "platform/core/FieldReader.h"
#include "platform/core/GameObject.h"
#include "world/camera/TriggerPoint.h"

namespace Tundralis::Gameplay {

void SimpleCinematicChunkGoalHandler::ReadFields(Engine::FieldReader& fields) {
    ReadEntries(fields, [](const Engine::FieldReader& element) {
        // The derived type matters: the other methods cast back to it and do nothing for a plain
        // GoalPerDirector.
        auto entry = std::make_unique<GoalPerDirectorWithTriggerPoint>();
        element.Reference("TriggerPoint", entry->TriggerPoint);
        return entry;
    });
}

void SimpleCinematicChunkGoalHandler::SetupCinematicTrigger(GoalPerDirector& entry) {
    auto* withPoint = dynamic_cast<GoalPerDirectorWithTriggerPoint*>(&entry);
    TriggerPoint* point = withPoint != nullptr ? withPoint->TriggerPoint.Get() : nullptr;
    if (point == nullptr) return;
    // The callback keeps a raw pointer to the entry, so the entry must outlive the subscription.
    point->TriggerEvent.Subscribe([this, withPoint] { StartCinematic(*withPoint); });
}

void SimpleCinematicChunkGoalHandler::DisposeCinematicTrigger(GoalPerDirector& entry) {
    auto* withPoint = dynamic_cast<GoalPerDirectorWithTriggerPoint*>(&entry);
    TriggerPoint* point = withPoint != nullptr ? withPoint->TriggerPoint.Get() : nullptr;
    if (point == nullptr) return;
    point->ClearEvent();
    point->GetGameObject()->SetActive(false);
}

std::vector<ICameraFocusable*> SimpleCinematicChunkGoalHandler::ProvideGoalTarget(GoalPerDirector* entry) {
    auto* withPoint = dynamic_cast<GoalPerDirectorWithTriggerPoint*>(entry);
    if (withPoint == nullptr || withPoint->TriggerPoint.Get() == nullptr) return {};
    return {withPoint->TriggerPoint.Get()};
}

}  // namespace Tundralis::Gameplay
