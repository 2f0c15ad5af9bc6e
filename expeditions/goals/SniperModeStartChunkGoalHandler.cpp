/*
 * Connects sniper positions in the scene to the goals that name them. Init gathers the registered
 * positions below this component and subscribes to each; an activation then looks for an open goal
 * with the same position id, ends that subscription and tells the goal. Restored progress goes
 * through the same activation path. Init has to run before LoadProgress, because the lookup
 * searches the list that Init builds.
 */
#include "expeditions/goals/SniperModeStartChunkGoalHandler.h"

#include "combat/sniper/SniperPosition.h"
#include "expeditions/goals/ChunkGoalHandlerData.h"
#include "framework/ComponentExtensions.h"
#include "spine/registry/SceneObjectsRegistry.h"

namespace Tundralis::Gameplay {

SniperModeStartChunkGoalHandler::~SniperModeStartChunkGoalHandler() { _sniperPositions.clear(); }

void SniperModeStartChunkGoalHandler::Init(IModelsHolder& models, const std::vector<ChunkGoal*>& goals) {
    SniperModeStartHandlerBase::Init(models, goals);
    // Dropping the old entries also ends their subscriptions, so a repeated Init does not listen
    // twice.
    _sniperPositions.clear();
    std::vector<SniperPosition*> registered;
    if (const SceneObjectsRegistry::GuidMap* owners = SceneObjectsRegistry::GetGuidOwners<SniperPosition>())
        for (const auto& entry : *owners)
            if (auto* position = dynamic_cast<SniperPosition*>(entry.second.Get())) registered.push_back(position);
    const std::vector<SniperPosition*> below =
        Brask::ComponentExtensions::GetItemsThatAreChildsOfTransform(registered, GetTransform(), false);
    // Sized first: each subscription captures nothing that moves.
    _sniperPositions.reserve(below.size());
    for (SniperPosition* position : below) {
        Listened& listened = _sniperPositions.emplace_back();
        listened.position = position;
        listened.activated = Engine::Subscription(
            position->SniperPositionActivated, [this](const SerializableGuid& id) { SniperPositionActivated(id); });
    }
}

// A position that has been destroyed is passed over, so a returned entry had a live position at
// the time of the search.
SniperModeStartChunkGoalHandler::Listened* SniperModeStartChunkGoalHandler::FindPosition(const SerializableGuid& id) {
    for (Listened& listened : _sniperPositions)
        if (SniperPosition* position = listened.position.Get(); position != nullptr && position->SniperPositionId() == id)
            return &listened;
    return nullptr;
}

void SniperModeStartChunkGoalHandler::SniperPositionActivated(const SerializableGuid& id) {
    for (SniperModeStartGoal* goal : Goals()) {
        if (goal->CheckCompletion() || !(goal->SniperPositionId() == id)) continue;
        // Listening ends before the goal is told, so a further activation raised while the goal
        // reports its progress does not come back through this subscription.
        if (Listened* listened = FindPosition(id)) listened->activated = Engine::Subscription();
        goal->SniperModeEntered();
        return;
    }
}

// Only a saved value of 1 replays the activation; an unknown goal id, or a position not found
// below this component, leaves just the base class's restoring.
void SniperModeStartChunkGoalHandler::LoadProgress(const ChunkGoalHandlerData& record) {
    SniperModeStartHandlerBase::LoadProgress(record);
    SniperModeStartGoal* restored = nullptr;
    for (SniperModeStartGoal* goal : Goals())
        if (goal->GetGoalID() == record.goalID) {
            restored = goal;
            break;
        }
    if (restored == nullptr) return;
    Listened* listened = FindPosition(restored->SniperPositionId());
    if (record.currentValue == 1 && listened != nullptr)
        SniperPositionActivated(listened->position.Get()->SniperPositionId());
}

std::vector<ICameraFocusable*> SniperModeStartChunkGoalHandler::ProvideCameraTargets(const SerializableGuid& goalId) {
    std::vector<ICameraFocusable*> targets;
    for (SniperModeStartGoal* goal : Goals()) {
        if (!(goal->GetGoalID() == goalId)) continue;
        if (Listened* listened = FindPosition(goal->SniperPositionId())) targets.push_back(listened->position.Get());
    }
    return targets;
}

// Destroyed positions are left out, so the result can be shorter than the list built by Init.
std::vector<SniperPosition*> SniperModeStartChunkGoalHandler::SniperPositions() const {
    std::vector<SniperPosition*> positions;
    for (const Listened& listened : _sniperPositions)
        if (SniperPosition* position = listened.position.Get()) positions.push_back(position);
    return positions;
}

bool SniperModeStartChunkGoalHandler::IsListeningTo(const SniperPosition& position) const {
    for (const Listened& listened : _sniperPositions)
        if (listened.position.Get() == &position) return listened.activated.IsActive();
    return false;
}

// The entries stay in the list with empty subscriptions: SniperPositions still returns them, but
// IsListeningTo is now false.
void SniperModeStartChunkGoalHandler::Dispose() {
    for (Listened& listened : _sniperPositions) listened.activated = Engine::Subscription();
    SniperModeStartHandlerBase::Dispose();
}

}  // namespace Tundralis::Gameplay
