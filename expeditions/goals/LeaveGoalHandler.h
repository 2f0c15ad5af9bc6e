/*
 * Gives both leave goal kinds one handler template that aims the camera at the vehicle. Init
 * stores the vehicle and ProvideCameraTargets reads it, so Init has to come first. The two
 * concrete classes add only their class declaration.
 */
#pragma once

#include <vector>

#include "expeditions/goals/ChunkGoalHandlerBase.h"
#include "expeditions/goals/LeaveChunkGoal.h"
#include "platform/core/ClassBase.h"
#include "platform/core/Object.h"

namespace Tundralis::Gameplay {

class DriveVehicle;

// The handler of a leave goal kind: its camera target is the expedition's
// vehicle, whatever the goal.
template <typename G, typename S>
class LeaveGoalHandler : public ChunkGoalHandlerBase<G, S> {
public:
    using HandlerBase = ChunkGoalHandlerBase<G, S>;
    // The base is passed by alias because the comma in its template arguments would split the
    // macro's arguments.
    ENGINE_CLASS(LeaveGoalHandler, HandlerBase)
    void Init(IModelsHolder& models, const std::vector<ChunkGoal*>& goals) override;
    std::vector<ICameraFocusable*> ProvideCameraTargets(const SerializableGuid&) override;

private:
    Engine::Ref<DriveVehicle> _vehicle;
};

using LeaveAreaHandlerBase = LeaveGoalHandler<LeaveAreaChunkGoal, LeaveAreaGoalSettings>;
using LeaveExpeditionHandlerBase = LeaveGoalHandler<LeaveExpeditionChunkGoal, LeaveExpeditionGoalSettings>;

class LeaveAreaGoalHandler : public LeaveAreaHandlerBase {
public:
    ENGINE_CLASS(LeaveAreaGoalHandler, LeaveAreaHandlerBase)
};

class LeaveExpeditionGoalHandler : public LeaveExpeditionHandlerBase {
public:
    ENGINE_CLASS(LeaveExpeditionGoalHandler, LeaveExpeditionHandlerBase)
};

// Including files use the instantiations made in the .cpp, where the member bodies are; a new goal
// kind needs a line in both places.
extern template class LeaveGoalHandler<LeaveAreaChunkGoal, LeaveAreaGoalSettings>;
extern template class LeaveGoalHandler<LeaveExpeditionChunkGoal, LeaveExpeditionGoalSettings>;

}  // namespace Tundralis::Gameplay
