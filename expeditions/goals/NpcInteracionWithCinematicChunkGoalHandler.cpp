/*
 * Starts a goal's cinematic when the NPC interaction linked to it reports completion. ReadFields
 * creates entries that carry the interaction, SetupCinematicTrigger subscribes to it, and the
 * callback finds the entry by interaction id and hands it to StartCinematic;
 * DisposeCinematicTrigger ends the listening.
 */
#include "expeditions/goals/NpcInteracionWithCinematicChunkGoalHandler.h"

#include "platform/core/FieldReader.h"
#include "scavenges/npc/NpcInteraction.h"

namespace Tundralis::Gameplay {

void NpcInteracionWithCinematicChunkGoalHandler::ReadFields(Engine::FieldReader& fields) {
    ReadEntries(fields, [](const Engine::FieldReader& element) {
        // Entries must be made as the derived type here, or the casts below yield null and no
        // trigger is set.
        auto entry = std::make_unique<GoalPerDirectorWithNpc>();
        element.Reference("TriggerInteraction", entry->TriggerInteraction);
        return entry;
    });
}

void NpcInteracionWithCinematicChunkGoalHandler::SetupCinematicTrigger(GoalPerDirector& entry) {
    auto* withNpc = dynamic_cast<GoalPerDirectorWithNpc*>(&entry);
    NpcInteraction* interaction = withNpc != nullptr ? withNpc->TriggerInteraction.Get() : nullptr;
    // An entry without a live interaction gets no subscription, so nothing here starts its
    // cinematic.
    if (interaction == nullptr) return;
    withNpc->completed =
        Engine::Subscription(interaction->Completed, [this](Brask::Guid id) { OnInteractionCompleted(id); });
}

void NpcInteracionWithCinematicChunkGoalHandler::OnInteractionCompleted(const Brask::Guid& interactionId) {
    for (const std::unique_ptr<GoalPerDirector>& entry : GoalsCinematics()) {
        auto* withNpc = dynamic_cast<GoalPerDirectorWithNpc*>(entry.get());
        NpcInteraction* interaction = withNpc != nullptr ? withNpc->TriggerInteraction.Get() : nullptr;
        if (interaction != nullptr && interaction->Id() == interactionId) {
            StartCinematic(*withNpc);
            return;
        }
    }
}

void NpcInteracionWithCinematicChunkGoalHandler::DisposeCinematicTrigger(GoalPerDirector& entry) {
    // Only the subscription ends; the interaction reference stays, so ProvideGoalTarget can still
    // answer.
    if (auto* withNpc = dynamic_cast<GoalPerDirectorWithNpc*>(&entry)) withNpc->completed.Reset();
}

std::vector<ICameraFocusable*> NpcInteracionWithCinematicChunkGoalHandler::ProvideGoalTarget(GoalPerDirector* entry) {
    auto* withNpc = dynamic_cast<GoalPerDirectorWithNpc*>(entry);
    // A null entry also ends here, since dynamic_cast of a null pointer gives null.
    if (withNpc == nullptr || withNpc->TriggerInteraction.Get() == nullptr) return {};
    return {withNpc->TriggerInteraction.Get()};
}

}  // namespace Tundralis::Gameplay
