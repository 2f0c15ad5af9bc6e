#pragma once

#include <vector>

#include "expeditions/goals/ChunkGoalHandlerBase.h"
#include "expeditions/goals/DestroyObjectChunkGoal.h"
#include "expeditions/goals/DestroyObjectChunkGoalSettings.h"
#include "platform/core/ClassBase.h"
#include "platform/core/Event.h"
#include "platform/core/Object.h"

namespace Tundralis::Gameplay {

class DestructibleObject;

using DestructiblesHandlerBase = ChunkGoalHandlerBase<DestroyObjectChunkGoal, DestroyObjectChunkGoalSettings>;

// The chunk component serving its destroy goals: the chunk's live
// destructibles fix each goal's total (listed ones that exist) and each
// destruction counts for the first open goal listing it. While a resumed
// chunk puts back its saved destructible states, the deaths it replays are
// not counted again: the loaded counts already hold them.
class DestructiblesChunkGoalHandler : public DestructiblesHandlerBase {
public:
    ENGINE_CLASS(DestructiblesChunkGoalHandler, DestructiblesHandlerBase)

    void Init(IModelsHolder& models, const std::vector<ChunkGoal*>& goals) override;
    void LoadProgress(const ChunkGoalHandlerData& record) override;
    void OnGoalDisplayed(const SerializableGuid& goalId) override;
    std::vector<ICameraFocusable*> ProvideCameraTargets(const SerializableGuid& goalId) override;
    void Dispose() override;

    std::vector<DestructibleObject*> DestructibleObjects() const;
    // The saved states are in place (the loader says so): deaths count again.
    void OnChunkStatesRestored() { _restoringStates = false; }

private:
    struct Watched {
        Engine::Ref<DestructibleObject> object;
        Engine::Subscription destroyed;
    };

    void ObjectDestroyed(DestructibleObject* object);
    // Each goal's total becomes the number of its listed objects this chunk has.
    void GoalTotalValueCheck();

    std::vector<Watched> _destructibleObjects;
    bool _restoringStates = false;
    bool _canHearRestore = false;
    Engine::Subscription _statesRestored;
};

}  // namespace Tundralis::Gameplay
