#pragma once

#include <vector>

#include "expeditions/goals/ChunkGoalHandlerBase.h"
#include "expeditions/goals/PointOfInterestChunkGoal.h"
#include "expeditions/goals/PointOfInterestChunkGoalSettings.h"
#include "framework/SerializableGuid.h"
#include "platform/core/ClassBase.h"
#include "platform/core/Event.h"
#include "platform/core/Object.h"

namespace Tundralis::Gameplay {

class ChunkPointOfInterest;

using PointOfInterestHandlerBase = ChunkGoalHandlerBase<PointOfInterestChunkGoal, PointOfInterestChunkGoalSettings>;

// The chunk component serving its point-of-interest goals: a visit completes
// the first open goal naming the point, and the point, having served, goes
// out of the scene (live or when a finished goal is restored).
class PointOfInterestChunkGoalHandler : public PointOfInterestHandlerBase {
public:
    ENGINE_CLASS(PointOfInterestChunkGoalHandler, PointOfInterestHandlerBase)

    void Init(IModelsHolder& models, const std::vector<ChunkGoal*>& goals) override;
    void LoadProgress(const ChunkGoalHandlerData& record) override;
    std::vector<ICameraFocusable*> ProvideCameraTargets(const SerializableGuid& goalId) override;
    void Dispose() override;

    void Poi_OnVisited(const SerializableGuid& id);
    // The points under the handler that were live at Init, in registry order.
    std::vector<ChunkPointOfInterest*> PointsOfInterest() const;

private:
    struct Point {
        Engine::Ref<ChunkPointOfInterest> point;
        Engine::Subscription visited;
    };

    Point* FindPoint(const SerializableGuid& id);
    PointOfInterestChunkGoal* FindGoal(const SerializableGuid& goalId) const;

    std::vector<Point> _pointsOfInterest;
};

}  // namespace Tundralis::Gameplay
