/*
 * Counts finished scene objects towards the goals that list them and passes the change on to the
 * expedition. Init watches the chunk's state-changeable objects; when one has gone through its
 * states, OnObjectInteracted counts it for the first open goal and arms a second, one-time
 * subscription, through which AfterUpdate tells the expedition model. The goals' totals are
 * checked at the end of Init, since that needs the filled list. Indicators are added when a goal
 * is displayed and removed as objects finish.
 */
#include "expeditions/goals/SceneObjectsChunkGoalHandler.h"

#include <algorithm>

#include "expeditions/goals/GoalIndicators.h"
#include "expeditions/run/ExpeditionModel.h"
#include "framework/ComponentExtensions.h"
#include "spine/models/IModelsHolder.h"
#include "spine/registry/SceneObjectsRegistry.h"
#include "tasks/kinds/IOffScreenTargetIndicatorsViewModel.h"
#include "upgrades/StateChangeableObject.h"

namespace Tundralis::Gameplay {

namespace {

// Compares the stored id text as it is, with no GUID parsing, so malformed text cannot throw here.
bool Lists(const SceneObjectsChunkGoal& goal, const std::string& id) {
    const auto& listed = goal.Settings().SceneObjectsGuids();
    return std::any_of(listed.begin(), listed.end(), [&id](const SerializableGuid& guid) { return guid.Value == id; });
}

}  // namespace

void SceneObjectsChunkGoalHandler::Init(IModelsHolder& models, const std::vector<ChunkGoal*>& goals) {
    SceneObjectsHandlerBase::Init(models, goals);
    _sceneUpgradablesObjects.clear();
    std::vector<SceneStateChangableObject*> found;
    // The registry hands out the interface; objects of another class implementing it are left out.
    for (ISceneStateChangableObject* registered : SceneObjectsRegistry::GetAllGuidOwners<ISceneStateChangableObject>())
        if (auto* object = dynamic_cast<SceneStateChangableObject*>(registered)) found.push_back(object);
    for (SceneStateChangableObject* object :
         Brask::ComponentExtensions::GetItemsThatAreChildsOfTransform(found, GetTransform(), false)) {
        Watched& entry = _sceneUpgradablesObjects.emplace_back();
        entry.object = object;
        // The event passes the interface, so the concrete object is captured for
        // OnObjectInteracted.
        entry.finished = Engine::Subscription(object->AllStatesFinished(), [this, object](ISceneStateChangableObject&) {
            OnObjectInteracted(*object);
        });
    }
    GoalTotalValueCheck();
}

void SceneObjectsChunkGoalHandler::GoalTotalValueCheck() {
    // These goals keep their lists' lengths as totals (a listed object missing
    // from the chunk is a content fault to see, not to hide): the count is
    // offered and the goal leaves its total as it is.
    for (SceneObjectsChunkGoal* goal : Goals()) {
        // For a list of A, B and C with only A and C in the chunk this reaches 2. The break keeps
        // two objects with one id from counting twice for a single listed id.
        std::int32_t existing = 0;
        for (const SerializableGuid& id : goal->Settings().SceneObjectsGuids())
            for (const Watched& entry : _sceneUpgradablesObjects)
                if (SceneStateChangableObject* object = entry.object.Get();
                    object != nullptr && id.Value == object->ObjectId()) {
                    ++existing;
                    break;
                }
        goal->SetTotalValue(existing);
    }
}

void SceneObjectsChunkGoalHandler::OnObjectInteracted(SceneStateChangableObject& object) {
    Watched* watched = Find(object);
    // One finish counts once: without this, a repeated event could count the same object again,
    // for this goal or a later one.
    if (watched != nullptr) watched->finished.Reset();
    // The indicator goes whether or not an open goal lists the object.
    if (UI::IOffScreenTargetIndicatorsViewModel* indicators = GameplayWindowIndicators(Models()))
        indicators->RemoveIndicator(object.GetTransform());
    for (SceneObjectsChunkGoal* goal : Goals()) {
        if (goal->IsCompleted() || !Lists(*goal, object.ObjectId())) continue;
        // Subscribed before counting, because the count may complete the goal and run its
        // listeners. An object that no open goal lists does not get this far, so the expedition is
        // not told of it from here.
        if (watched != nullptr)
            watched->afterUpdate =
                Engine::Subscription(object.AfterUpdate, [this](StateChangeableObject& changed) { AfterUpdate(changed); });
        goal->OnObjectInteracted();
        return;
    }
}

void SceneObjectsChunkGoalHandler::AfterUpdate(StateChangeableObject& object) {
    // Dropped before the expedition is told, so a later update of the object is not forwarded.
    if (Watched* watched = Find(object)) watched->afterUpdate.Reset();
    IModelsHolder* models = Models();
    if (auto* expedition = models != nullptr ? models->Get<ExpeditionModel>(true) : nullptr)
        expedition->OnStateChangableObjectChanged(object);
}

void SceneObjectsChunkGoalHandler::OnGoalDisplayed(const SerializableGuid& goalId) {
    for (const SceneObjectsChunkGoal* goal : Goals()) {
        if (goal->GetGoalID() != goalId) continue;
        UI::IOffScreenTargetIndicatorsViewModel* indicators = GameplayWindowIndicators(Models());
        if (goal->IsCompleted() || indicators == nullptr) return;
        for (SceneStateChangableObject* object : SceneUpgradablesObjects())
            if (Lists(*goal, object->ObjectId()))
                indicators->AddIndicator(object->GetTransform(), goal->GetIcon(),
                                         UI::IOffScreenTargetIndicatorsViewModel::IndicatorType::Defaultindicator, 1.0f);
        return;
    }
}

std::vector<ICameraFocusable*> SceneObjectsChunkGoalHandler::ProvideCameraTargets(const SerializableGuid& goalId) {
    std::vector<ICameraFocusable*> targets;
    for (const SceneObjectsChunkGoal* goal : Goals()) {
        if (goal->GetGoalID() != goalId) continue;
        for (const SerializableGuid& id : goal->Settings().SceneObjectsGuids()) {
            // Looked up in the registry, not in the watched list, so the targets follow the order
            // of the goal's own list and are not limited to what Init found. Objects already in
            // their last state are passed over.
            auto* registered = SceneObjectsRegistry::GetGuidOwner<ISceneStateChangableObject>(id.ToString());
            auto* object = dynamic_cast<SceneStateChangableObject*>(registered);
            if (object != nullptr && !object->MaxState()) targets.push_back(object);
        }
        break;
    }
    return targets;
}

void SceneObjectsChunkGoalHandler::Dispose() {
    // The entries stay, and so does an armed afterUpdate, until Init clears the list.
    for (Watched& entry : _sceneUpgradablesObjects) entry.finished.Reset();
    SceneObjectsHandlerBase::Dispose();
}

std::vector<SceneStateChangableObject*> SceneObjectsChunkGoalHandler::SceneUpgradablesObjects() const {
    std::vector<SceneStateChangableObject*> objects;
    for (const Watched& entry : _sceneUpgradablesObjects)
        if (SceneStateChangableObject* object = entry.object.Get()) objects.push_back(object);
    return objects;
}

// Matches by address, not id; the entry of a destroyed object resolves to null and so never
// matches.
SceneObjectsChunkGoalHandler::Watched* SceneObjectsChunkGoalHandler::Find(const StateChangeableObject& object) {
    for (Watched& entry : _sceneUpgradablesObjects)
        if (entry.object.Get() == &object) return &entry;
    return nullptr;
}

}  // namespace Tundralis::Gameplay
