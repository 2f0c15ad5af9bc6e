#pragma once

#include <vector>

#include "expeditions/goals/CinematicChunkGoalHandler.h"
#include "platform/core/ClassBase.h"

namespace Tundralis::Gameplay {

class TriggerPoint;

struct GoalPerDirectorWithTriggerPoint : GoalPerDirector {
    Engine::Ref<Gameplay::TriggerPoint> TriggerPoint;
};

// Plays a goal's cinematic when the player walks into its trigger point; the
// point is cleared and switched off as the cinematic starts.
class SimpleCinematicChunkGoalHandler : public CinematicChunkGoalHandler {
public:
    ENGINE_CLASS(SimpleCinematicChunkGoalHandler, CinematicChunkGoalHandler)
    void ReadFields(Engine::FieldReader& fields) override;

protected:
    void SetupCinematicTrigger(GoalPerDirector& entry) override;
    void DisposeCinematicTrigger(GoalPerDirector& entry) override;
    std::vector<ICameraFocusable*> ProvideGoalTarget(GoalPerDirector* entry) override;
};

}  // namespace Tundralis::Gameplay
