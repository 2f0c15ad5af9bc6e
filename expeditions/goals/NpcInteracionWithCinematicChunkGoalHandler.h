/*
 * Declares a cinematic goal handler triggered by an NPC interaction, with the entry type that adds
 * that interaction and its subscription to a goal's director.
 */
#pragma once

#include <vector>

#include "expeditions/goals/CinematicChunkGoalHandler.h"
#include "framework/Guid.h"
#include "platform/core/ClassBase.h"
#include "platform/core/Event.h"

namespace Tundralis::Gameplay {

class NpcInteraction;

// The handler's overrides receive entries as GoalPerDirector and cast back to this type to reach
// the two extra fields.
struct GoalPerDirectorWithNpc : GoalPerDirector {
    Engine::Ref<NpcInteraction> TriggerInteraction;
    // Filled by SetupCinematicTrigger and reset by DisposeCinematicTrigger.
    Engine::Subscription completed;
};

// Plays a goal's cinematic once its NPC interaction is completed.
class NpcInteracionWithCinematicChunkGoalHandler : public CinematicChunkGoalHandler {
public:
    ENGINE_CLASS(NpcInteracionWithCinematicChunkGoalHandler, CinematicChunkGoalHandler)
    void ReadFields(Engine::FieldReader& fields) override;

protected:
    void SetupCinematicTrigger(GoalPerDirector& entry) override;
    void DisposeCinematicTrigger(GoalPerDirector& entry) override;
    std::vector<ICameraFocusable*> ProvideGoalTarget(GoalPerDirector* entry) override;

private:
    void OnInteractionCompleted(const Brask::Guid& interactionId);
};

}  // namespace Tundralis::Gameplay
