#pragma once

#include <vector>

#include "expeditions/goals/ChunkGoalHandlerBase.h"
#include "expeditions/goals/SceneObjectsChunkGoal.h"
#include "expeditions/goals/SceneObjectsChunkGoalSettings.h"
#include "platform/core/ClassBase.h"
#include "platform/core/Event.h"
#include "platform/core/Object.h"

namespace Tundralis {
class SceneStateChangableObject;
class StateChangeableObject;
}  // namespace Tundralis

namespace Tundralis::Gameplay {

using SceneObjectsHandlerBase = ChunkGoalHandlerBase<SceneObjectsChunkGoal, SceneObjectsChunkGoalSettings>;

// The chunk component serving its scene-object goals: a listed
// state-changeable object of the chunk that has gone through all its states
// counts for the first open goal listing it, and the expedition hears of it
// after its navigation update.
class SceneObjectsChunkGoalHandler : public SceneObjectsHandlerBase {
public:
    ENGINE_CLASS(SceneObjectsChunkGoalHandler, SceneObjectsHandlerBase)

    void Init(IModelsHolder& models, const std::vector<ChunkGoal*>& goals) override;
    void OnGoalDisplayed(const SerializableGuid& goalId) override;
    std::vector<ICameraFocusable*> ProvideCameraTargets(const SerializableGuid& goalId) override;
    void Dispose() override;

    std::vector<SceneStateChangableObject*> SceneUpgradablesObjects() const;

private:
    struct Watched {
        Engine::Ref<SceneStateChangableObject> object;
        Engine::Subscription finished;
        Engine::Subscription afterUpdate;
    };

    void OnObjectInteracted(SceneStateChangableObject& object);
    // Offers each goal the number of its listed objects this chunk has.
    void GoalTotalValueCheck();
    void AfterUpdate(StateChangeableObject& object);
    Watched* Find(const StateChangeableObject& object);

    std::vector<Watched> _sceneUpgradablesObjects;
};

}  // namespace Tundralis::Gameplay
