/*
 * Ties completed NPC interactions to the chunk goals that name them. Init subscribes to the
 * interactions of active NPCs below this handler and keeps each with its NPC in one list; a
 * completion then comes back by id and is matched against the open goals. The same list answers
 * camera requests, so both depend on Init having run, and Dispose empties it.
 */
#include "expeditions/goals/NPCInteractionChunkGoalHandler.h"

#include <exception>

#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "scavenges/npc/BaseNPC.h"
#include "scavenges/npc/NpcInteraction.h"
#include "spine/registry/SceneObjectsRegistry.h"

namespace Tundralis::Gameplay {

namespace {

// An authored id that is no GUID names no interaction.
bool Names(const SerializableGuid& id, const Brask::Guid& guid) {
    // ToGuid may throw on malformed text; caught here, one bad setting merely matches nothing and
    // the callers' loops go on.
    try {
        return id.ToGuid() == guid;
    } catch (const std::exception&) {
        return false;
    }
}

bool Names(const SerializableGuid& id, const NpcInteraction& interaction) { return Names(id, interaction.Id()); }

}  // namespace

void NPCInteractionChunkGoalHandler::Init(IModelsHolder& models, const std::vector<ChunkGoal*>& goals) {
    NPCInteractionHandlerBase::Init(models, goals);
    for (BaseNPC* npc : SceneObjectsRegistry::GetAllGuidOwners<BaseNPC>()) {
        // Activity is judged once, here: an NPC switched on after Init is not heard.
        if (!npc->GetGameObject()->IsActiveInHierarchy() || !npc->GetTransform()->IsChildOf(GetTransform())) continue;
        for (const Engine::Ref<NpcInteraction>& entry : npc->Interactions()) {
            NpcInteraction* interaction = entry.Get();
            if (interaction == nullptr) continue;
            // This reference holds only until the next emplace_back, which may move the entries;
            // the callback captures the handler, not the entry, and finds the entry again by id.
            Heard& heard = _npcInteractions.emplace_back();
            heard.interaction = interaction;
            heard.npc = npc;
            heard.completed =
                Engine::Subscription(interaction->Completed, [this](Brask::Guid id) { OnNpcInteractionCompleted(id); });
        }
    }
}

void NPCInteractionChunkGoalHandler::OnNpcInteractionCompleted(const Brask::Guid& interactionId) {
    for (NPCInteractionChunkGoal* goal : Goals()) {
        if (goal->CheckCompletionInternal() || !Names(goal->Settings().InteractionGuid(), interactionId)) continue;
        for (Heard& heard : _npcInteractions)
            if (NpcInteraction* interaction = heard.interaction.Get(); interaction != nullptr && interaction->Id() == interactionId) {
                // Dropped before the goal is triggered, as the goal's listeners may clear the
                // list. An interaction that no open goal names keeps its subscription.
                heard.completed.Reset();
                break;
            }
        goal->NPCInteractionCompleted();
        return;
    }
}

NPCInteractionChunkGoalHandler::Heard* NPCInteractionChunkGoalHandler::Find(const SerializableGuid& interactionId) {
    for (Heard& heard : _npcInteractions)
        if (NpcInteraction* interaction = heard.interaction.Get(); interaction != nullptr && Names(interactionId, *interaction))
            return &heard;
    return nullptr;
}

std::vector<ICameraFocusable*> NPCInteractionChunkGoalHandler::ProvideCameraTargets(const SerializableGuid& goalId) {
    std::vector<ICameraFocusable*> targets;
    for (NPCInteractionChunkGoal* goal : Goals()) {
        if (goal->GetGoalID() != goalId) continue;
        Heard* heard = Find(goal->Settings().InteractionGuid());
        if (heard == nullptr) continue;
        // The NPC is the target, not the interaction; one destroyed since Init gives none.
        if (BaseNPC* npc = heard->npc.Get()) targets.push_back(npc);
    }
    return targets;
}

void NPCInteractionChunkGoalHandler::Dispose() {
    _npcInteractions.clear();
    NPCInteractionHandlerBase::Dispose();
}

std::vector<NpcInteraction*> NPCInteractionChunkGoalHandler::Interactions() const {
    std::vector<NpcInteraction*> interactions;
    for (const Heard& heard : _npcInteractions)
        if (NpcInteraction* interaction = heard.interaction.Get()) interactions.push_back(interaction);
    return interactions;
}

}  // namespace Tundralis::Gameplay
