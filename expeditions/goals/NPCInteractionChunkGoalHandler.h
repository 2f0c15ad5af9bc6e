#pragma once

#include <vector>

#include "expeditions/goals/ChunkGoalHandlerBase.h"
#include "expeditions/goals/NPCInteractionChunkGoal.h"
#include "expeditions/goals/NPCInteractionGoalSettings.h"
#include "framework/Guid.h"
#include "platform/core/ClassBase.h"
#include "platform/core/Event.h"
#include "platform/core/Object.h"

namespace Tundralis::Gameplay {

class BaseNPC;
class NpcInteraction;

using NPCInteractionHandlerBase = ChunkGoalHandlerBase<NPCInteractionChunkGoal, NPCInteractionGoalSettings>;

// The chunk component serving its NPC-interaction goals: it listens to the
// interactions of the active NPCs below it, and a completed interaction
// completes the first open goal naming it (then is no longer heard).
class NPCInteractionChunkGoalHandler : public NPCInteractionHandlerBase {
public:
    ENGINE_CLASS(NPCInteractionChunkGoalHandler, NPCInteractionHandlerBase)

    void Init(IModelsHolder& models, const std::vector<ChunkGoal*>& goals) override;
    std::vector<ICameraFocusable*> ProvideCameraTargets(const SerializableGuid& goalId) override;
    void Dispose() override;

    void OnNpcInteractionCompleted(const Brask::Guid& interactionId);
    // The interactions heard, in the NPCs' order.
    std::vector<NpcInteraction*> Interactions() const;

private:
    struct Heard {
        Engine::Ref<NpcInteraction> interaction;
        // The NPC whose list holds it (its own link is set only when the NPC model starts it).
        Engine::Ref<BaseNPC> npc;
        Engine::Subscription completed;
    };

    Heard* Find(const SerializableGuid& interactionId);

    std::vector<Heard> _npcInteractions;
};

}  // namespace Tundralis::Gameplay
