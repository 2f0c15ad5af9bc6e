#pragma once

#include <vector>

#include "expeditions/goals/ChunkGoalHandlerBase.h"
#include "expeditions/goals/SniperModeStartGoal.h"
#include "expeditions/goals/SniperModeStartGoalSettings.h"
#include "platform/core/ClassBase.h"
#include "platform/core/Event.h"
#include "platform/core/Object.h"

namespace Tundralis::Gameplay {

class SniperPosition;

using SniperModeStartHandlerBase = ChunkGoalHandlerBase<SniperModeStartGoal, SniperModeStartGoalSettings>;

// The chunk component serving its sniper goals: it listens to the active
// sniper positions below it, completes the first open goal naming the
// position that was taken up (and then stops listening to that position),
// points the camera at a goal's position and settles restored progress.
class SniperModeStartChunkGoalHandler : public SniperModeStartHandlerBase {
public:
    ENGINE_CLASS(SniperModeStartChunkGoalHandler, SniperModeStartHandlerBase)
    ~SniperModeStartChunkGoalHandler() override;

    void Init(IModelsHolder& models, const std::vector<ChunkGoal*>& goals) override;
    void LoadProgress(const ChunkGoalHandlerData& record) override;
    std::vector<ICameraFocusable*> ProvideCameraTargets(const SerializableGuid& goalId) override;
    void Dispose() override;

    // The positions listened to, fixed at Init (in registry order).
    std::vector<SniperPosition*> SniperPositions() const;
    bool IsListeningTo(const SniperPosition& position) const;

private:
    struct Listened {
        Engine::Ref<SniperPosition> position;
        Engine::Subscription activated;
    };

    void SniperPositionActivated(const SerializableGuid& id);
    Listened* FindPosition(const SerializableGuid& id);

    std::vector<Listened> _sniperPositions;
};

}  // namespace Tundralis::Gameplay
