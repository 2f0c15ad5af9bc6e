/*
 * Spawns collectables on the goals' points and follows each until it is picked up. ChunkLoaded
 * only asks the spawn model for entities; they come back through its EntitySpawned event, where
 * each is matched to a goal by point, registered and dressed. The collectable's own event then
 * leads to OnSpawnableCollected, which completes the goal and undoes the registration. Init must
 * subscribe before ChunkLoaded spawns, and a saved record must be loaded before ChunkLoaded to
 * limit the points. Dispose releases whatever is still registered.
 */
#include "expeditions/goals/CollectItemChunkGoalHandler.h"

#include <algorithm>
#include <exception>

#include "combat/spawn/EntitiesSpawnModel.h"
#include "expeditions/goals/CollectedObjectsChunkGoalHandlerData.h"
#include "expeditions/goals/GoalIndicators.h"
#include "framework/BraskLogger.h"
#include "framework/TextFormat.h"
#include "player/destructibles/ItemsDropConfig.h"
#include "player/world/Collectable.h"
#include "player/world/SpawnableCollectable.h"
#include "spine/models/IModelsHolder.h"
#include "tasks/kinds/IOffScreenTargetIndicatorsViewModel.h"

namespace Tundralis::Gameplay {

namespace {

// Two ids naming the same GUID whatever their letter case or form; a text
// that is no GUID only matches itself.
bool SameGuid(const SerializableGuid& a, const SerializableGuid& b) {
    try {
        return a.ToGuid() == b.ToGuid();
    } catch (const std::exception&) {
        return a == b;
    }
}

// Gives ids one text form for comparing and logging. An id that can't be converted keeps its raw
// text, or an empty string if it has none, so it can still match itself.
std::string Canonical(const SerializableGuid& id) {
    try {
        return id.ToString();
    } catch (const std::exception&) {
        return id.Value.value_or(std::string());
    }
}

}  // namespace

CollectItemChunkGoalHandler::~CollectItemChunkGoalHandler() {
    // Subscriptions go with the handler; the collectables stay with the spawn model.
    _spawnablesPerGoals.clear();
    _spawned.Reset();
}

void CollectItemChunkGoalHandler::Init(IModelsHolder& models, const std::vector<ChunkGoal*>& goals) {
    CollectItemHandlerBase::Init(models, goals);
    _spawnModel = models.Get<EntitiesSpawnSystem::EntitiesSpawnModel>(true);
    // Without a spawn model nothing is subscribed, and ChunkLoaded returns early.
    if (_spawnModel != nullptr)
        _spawned = Engine::Subscription(_spawnModel->EntitySpawned,
                                        [this](EntitiesSpawnSystem::ISpawnableEntity& entity) { EntitySpawned(entity); });
}

void CollectItemChunkGoalHandler::LoadProgress(const ChunkGoalHandlerData& record) {
    CollectItemHandlerBase::LoadProgress(record);
    // A record of another kind leaves the point list as it was.
    if (const auto* collected = dynamic_cast<const CollectedObjectsChunkGoalHandlerData*>(&record))
        _notCollectedObjectPoints = collected->notCollectedObjectsPoints;
}

void CollectItemChunkGoalHandler::ChunkLoaded() {
    CollectItemHandlerBase::ChunkLoaded();
    const auto& goals = Goals();
    // all_of is also true for an empty list, so a chunk without goals of this kind spawns nothing.
    if (_spawnModel == nullptr ||
        std::all_of(goals.begin(), goals.end(), [](const CollectItemChunkGoal* goal) { return goal->CheckCompletion(); }))
        return;
    const std::type_index entity = typeid(SpawnableCollectable);
    const std::type_index subType = typeid(Collectable);
    // An empty list means no saved points, so each goal's point is spawned. With goals on A, B and
    // C, a saved list holding only B spawns B alone, while an empty list spawns all three.
    if (_notCollectedObjectPoints.empty()) {
        for (const CollectItemChunkGoal* goal : goals)
            _spawnModel->ForceEntitySpawn(entity, subType, {}, goal->Settings().PointId(), false, false);
        return;
    }
    // The spawns append to the list while it is walked: walk a copy.
    const std::vector<SerializableGuid> points = _notCollectedObjectPoints;
    for (const SerializableGuid& point : points) _spawnModel->ForceEntitySpawn(entity, subType, {}, point, false, false);
}

void CollectItemChunkGoalHandler::EntitySpawned(EntitiesSpawnSystem::ISpawnableEntity& entity) {
    auto* collectable = dynamic_cast<SpawnableCollectable*>(&entity);
    // Other entity kinds, and collectables on points that belong to none of the goals, are left
    // alone. If two goals name the same point, the first one takes the collectable.
    if (collectable == nullptr) return;
    const SerializableGuid point(collectable->ThisSpawnablePoint());
    const auto& goals = Goals();
    auto goal = std::find_if(goals.begin(), goals.end(),
                             [&point](const CollectItemChunkGoal* g) { return SameGuid(g->Settings().PointId(), point); });
    if (goal == goals.end()) return;
    // An already registered collectable keeps its first goal.
    const bool known = std::any_of(_spawnablesPerGoals.begin(), _spawnablesPerGoals.end(),
                                   [collectable](const Registered& r) { return r.collectable.Get() == collectable; });
    if (!known) _spawnablesPerGoals.push_back(Registered{Engine::Ref<SpawnableCollectable>(collectable), *goal, {}});
    collectable->SetVisuals((*goal)->GetIcon());
    collectable->SetDrop(ItemsDropConfig((*goal)->Settings().DropForCollectable()));
    // The subscription goes into the entry pushed above, so that entry must still be the last one
    // here.
    if (!known)
        _spawnablesPerGoals.back().collected =
            Engine::Subscription(collectable->Collected, [this](SpawnableCollectable* c) { OnSpawnableCollected(c); });
    _notCollectedObjectPoints.push_back(point);
}

void CollectItemChunkGoalHandler::OnSpawnableCollected(SpawnableCollectable* collectable) {
    auto found = std::find_if(_spawnablesPerGoals.begin(), _spawnablesPerGoals.end(),
                              [collectable](const Registered& r) { return r.collectable.Get() == collectable; });
    // The entry is erased on the first pick-up, so a second raise for the same collectable ends
    // here and can't count twice.
    if (found == _spawnablesPerGoals.end()) return;
    // Copied out before the erase destroys the entry that holds it.
    CollectItemChunkGoal* goal = found->goal;
    // Dropping the entry ends its subscription (safe inside the raise).
    _spawnablesPerGoals.erase(found);
    goal->SpawnableCollected();
    // Both sides are compared in canonical form, so a saved point matches even when its spelling
    // differs from the one in the settings.
    const std::string pointText = Canonical(goal->Settings().PointId());
    auto point = std::find_if(_notCollectedObjectPoints.begin(), _notCollectedObjectPoints.end(),
                              [&pointText](const SerializableGuid& p) { return Canonical(p) == pointText; });
    if (point != _notCollectedObjectPoints.end()) _notCollectedObjectPoints.erase(point);
    // Checked again because Dispose clears the model.
    if (_spawnModel != nullptr) _spawnModel->ReleaseEntity(*collectable);
    if (UI::IOffScreenTargetIndicatorsViewModel* indicators = Indicators()) indicators->RemoveIndicator(collectable->GetTransform());
}

CollectItemChunkGoal* CollectItemChunkGoalHandler::FindGoal(const SerializableGuid& goalId) const {
    for (CollectItemChunkGoal* goal : Goals())
        if (goal->GetGoalID() == goalId) return goal;
    return nullptr;
}

// Entries whose collectable no longer exists are passed over, so a later live one for the same
// goal can still be found.
SpawnableCollectable* CollectItemChunkGoalHandler::CollectableOf(const CollectItemChunkGoal& goal) const {
    for (const Registered& entry : _spawnablesPerGoals)
        if (entry.goal == &goal)
            if (SpawnableCollectable* collectable = entry.collectable.Get()) return collectable;
    return nullptr;
}

// Looked up on each call and not kept; callers must handle null.
UI::IOffScreenTargetIndicatorsViewModel* CollectItemChunkGoalHandler::Indicators() const {
    return GameplayWindowIndicators(Models());
}

void CollectItemChunkGoalHandler::OnGoalDisplayed(const SerializableGuid& goalId) {
    CollectItemChunkGoal* goal = FindGoal(goalId);
    if (goal == nullptr || goal->IsCollected()) return;
    UI::IOffScreenTargetIndicatorsViewModel* indicators = Indicators();
    // Tested before the collectable, so a missing indicator model returns quietly and the error is
    // logged only when an indicator could have been shown.
    if (indicators == nullptr) return;
    SpawnableCollectable* collectable = CollectableOf(*goal);
    if (collectable == nullptr) {
        Brask::BraskLogger::LogError(Brask::TextFormat::Format(NoCollectableMessage, Canonical(goalId)));
        return;
    }
    indicators->AddIndicator(collectable->GetTransform(), goal->GetIcon(),
                             UI::IOffScreenTargetIndicatorsViewModel::IndicatorType::Defaultindicator, 1.0f);
}

std::vector<ICameraFocusable*> CollectItemChunkGoalHandler::ProvideCameraTargets(const SerializableGuid& goalId) {
    CollectItemChunkGoal* goal = FindGoal(goalId);
    SpawnableCollectable* collectable = goal != nullptr ? CollectableOf(*goal) : nullptr;
    if (collectable == nullptr) return {};
    return {collectable};
}

void CollectItemChunkGoalHandler::Dispose() {
    CollectItemHandlerBase::Dispose();
    // A null model also marks a finished Dispose, so a second call runs only the base part.
    if (_spawnModel == nullptr) return;
    _spawned.Reset();
    // The list is taken over first, so anything that calls back during the releases sees no
    // registered collectables. The clear makes the moved-from vector surely empty.
    std::vector<Registered> registered = std::move(_spawnablesPerGoals);
    _spawnablesPerGoals.clear();
    for (Registered& entry : registered) {
        // Unsubscribed before the release, so a Collected raised by it can't reach this handler.
        entry.collected.Reset();
        if (SpawnableCollectable* collectable = entry.collectable.Get()) _spawnModel->ReleaseEntity(*collectable);
    }
    _spawnModel = nullptr;
}

}  // namespace Tundralis::Gameplay
