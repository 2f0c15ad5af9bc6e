#pragma once

#include <vector>

#include "expeditions/goals/ChunkGoalHandlerBase.h"
#include "expeditions/goals/FocusToChunkGoal.h"
#include "expeditions/goals/FocusToChunkGoalSettings.h"
#include "framework/SerializableGuid.h"
#include "platform/core/ClassBase.h"
#include "platform/core/Event.h"
#include "platform/core/Object.h"

namespace Engine {
class Transform;
}

namespace Tundralis::Gameplay {

class ExpeditionModel;
class FocusableTarget;
class GameplayCameraModel;

using FocusToHandlerBase = ChunkGoalHandlerBase<FocusToChunkGoal, FocusToChunkGoalSettings>;

// The chunk component serving its focus goals: a displayed goal has the
// gameplay camera fly to its target and completes when the camera lets go.
class FocusToChunkGoalHandler : public FocusToHandlerBase {
public:
    ENGINE_CLASS(FocusToChunkGoalHandler, FocusToHandlerBase)
    static inline const char* const NoTargetMessage = "No target for focus camera with id {0}";
    static inline const char* const NoCameraTargetMessage = "Camera target for FocusToTarget object is null";

    void Init(IModelsHolder& models, const std::vector<ChunkGoal*>& goals) override;
    void OnGoalDisplayed(const SerializableGuid& goalId) override;
    std::vector<ICameraFocusable*> ProvideCameraTargets(const SerializableGuid& goalId) override;
    void Dispose() override;

    void OnCameraFocusTargetReached(Engine::Transform* targetTransform);
    void OnCameraUnfocused();

    FocusToChunkGoal* CurrentDisplayedGoal() const { return _currentDisplayedGoal; }

private:
    FocusableTarget* FindTarget(const SerializableGuid& id) const;

    // The whole scene's targets at Init, not only the chunk's.
    std::vector<Engine::Ref<FocusableTarget>> focusToTargets;
    GameplayCameraModel* _cameraModel = nullptr;
    ExpeditionModel* _expeditionModel = nullptr;
    FocusToChunkGoal* _currentDisplayedGoal = nullptr;
    Engine::Ref<FocusableTarget> _currentFocusedTarget;
    Engine::Subscription _targetReached;
    Engine::Subscription _unfocused;
};

}  // namespace Tundralis::Gameplay
