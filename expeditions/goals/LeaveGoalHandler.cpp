/*
 * Finds the vehicle on the active scene's driving spline at Init and offers it as the camera
 * target for whichever goal id is asked.
 */
#include "expeditions/goals/LeaveGoalHandler.h"

#include "expeditions/driving/DriveVehicle.h"
#include "expeditions/driving/DrivingSpline.h"
#include "spine/gameplay/GameplaySceneContext.h"
#include "spine/models/IModelsHolder.h"
#include "spine/scenes/ScenesModel.h"

namespace Tundralis::Gameplay {

template <typename G, typename S>
void LeaveGoalHandler<G, S>::Init(IModelsHolder& models, const std::vector<ChunkGoal*>& goals) {
    ChunkGoalHandlerBase<G, S>::Init(models, goals);
    // Reset first, so that a second Init in a scene without a driving spline does not keep the
    // earlier vehicle.
    _vehicle = nullptr;
    if (auto* scenes = models.Get<ScenesModel>(true))
        if (auto* scene = scenes->TryGetActiveSceneContext<GameplaySceneContext>(true))
            if (auto* path = dynamic_cast<DrivingSpline*>(scene->DrivingSpline())) _vehicle = path->GetVehicle();
}

template <typename G, typename S>
std::vector<ICameraFocusable*> LeaveGoalHandler<G, S>::ProvideCameraTargets(const SerializableGuid&) {
    // The reference is resolved at each call; no vehicle means an empty list, not a null entry.
    if (DriveVehicle* vehicle = _vehicle.Get()) return {vehicle};
    return {};
}

template class LeaveGoalHandler<LeaveAreaChunkGoal, LeaveAreaGoalSettings>;
template class LeaveGoalHandler<LeaveExpeditionChunkGoal, LeaveExpeditionGoalSettings>;

}  // namespace Tundralis::Gameplay
