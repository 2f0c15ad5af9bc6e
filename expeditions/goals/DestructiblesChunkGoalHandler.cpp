/*
 * Connects the destructible objects found under the chunk with the destroy goals that list them.
 * Init gathers the objects, sets the goals' totals and subscribes to each object; from then on a
 * destruction runs through ObjectDestroyed, which clears the indicator and passes the count to one
 * goal. The display and camera methods read the same watch list, leaving out objects that are gone
 * or dead. LoadProgress must follow Init, because it relies on the loader flag set there.
 */
#include "expeditions/goals/DestructiblesChunkGoalHandler.h"

#include <algorithm>

#include "expeditions/goals/GoalIndicators.h"
#include "expeditions/run/ExpeditionLoaderModel.h"
#include "framework/ComponentExtensions.h"
#include "player/destructibles/DestructibleObject.h"
#include "spine/models/IModelsHolder.h"
#include "spine/registry/SceneObjectsRegistry.h"
#include "tasks/kinds/IOffScreenTargetIndicatorsViewModel.h"

namespace Tundralis::Gameplay {

namespace {

bool Lists(const DestroyObjectChunkGoal& goal, const std::string& guid) {
    const auto& listed = goal.Settings().DestructibleObjects();
    return std::any_of(listed.begin(), listed.end(), [&guid](const SerializableGuid& id) { return id.Value == guid; });
}

}  // namespace

void DestructiblesChunkGoalHandler::Init(IModelsHolder& models, const std::vector<ChunkGoal*>& goals) {
    DestructiblesHandlerBase::Init(models, goals);
    _destructibleObjects.clear();
    for (DestructibleObject* object : Brask::ComponentExtensions::GetItemsThatAreChildsOfTransform(
             SceneObjectsRegistry::GetAllGuidOwners<DestructibleObject>(), GetTransform(), false))
        _destructibleObjects.push_back({Engine::Ref<DestructibleObject>(object), {}});
    GoalTotalValueCheck();
    for (Watched& entry : _destructibleObjects)
        entry.destroyed = Engine::Subscription(entry.object.Get()->Destroyed,
                                               [this](DestructibleObject* object) { ObjectDestroyed(object); });
    auto* loader = models.Get<ExpeditionLoaderModel>(true);
    // Without a loader no event would ever end the restoring state, so LoadProgress must not enter
    // it; otherwise no later death would count.
    _canHearRestore = loader != nullptr;
    if (loader != nullptr)
        _statesRestored = Engine::Subscription(loader->OnAdventureChunkSavableLoaded, [this] { OnChunkStatesRestored(); });
}

void DestructiblesChunkGoalHandler::GoalTotalValueCheck() {
    for (DestroyObjectChunkGoal* goal : Goals()) {
        std::int32_t existing = 0;
        for (const SerializableGuid& id : goal->Settings().DestructibleObjects())
            for (const Watched& entry : _destructibleObjects)
                if (DestructibleObject* object = entry.object.Get(); object != nullptr && id.Value == object->Guid()) {
                    // The search stops at the first match, so a listed id adds at most one. With
                    // ids a, b and c listed and only a and c in the chunk, the total becomes 2.
                    ++existing;
                    break;
                }
        goal->SetTotalValue(existing);
    }
}

void DestructiblesChunkGoalHandler::LoadProgress(const ChunkGoalHandlerData& record) {
    DestructiblesHandlerBase::LoadProgress(record);
    // A resumed visit: the loader replays the saved deaths after this.
    if (_canHearRestore && record.currentValue > 0)
        for (const DestroyObjectChunkGoal* goal : Goals())
            if (goal->GetGoalID() == record.goalID) _restoringStates = true;
}

void DestructiblesChunkGoalHandler::ObjectDestroyed(DestructibleObject* object) {
    if (object == nullptr) return;
    // Each object is handled once, so its subscription goes first. Its indicator is removed even
    // during a restore, where only the counting is skipped.
    for (Watched& entry : _destructibleObjects)
        if (entry.object.Get() == object) entry.destroyed.Reset();
    if (UI::IOffScreenTargetIndicatorsViewModel* indicators = GameplayWindowIndicators(Models()))
        indicators->RemoveIndicator(object->GetTransform());
    if (_restoringStates) return;
    for (DestroyObjectChunkGoal* goal : Goals()) {
        // A death counts for one goal only. If two goals list the object, the second gets it only
        // when the first is already complete.
        if (goal->IsCompleted() || !Lists(*goal, object->Guid())) continue;
        goal->OnObjectDestroyed();
        return;
    }
}

void DestructiblesChunkGoalHandler::OnGoalDisplayed(const SerializableGuid& goalId) {
    for (const DestroyObjectChunkGoal* goal : Goals()) {
        if (goal->GetGoalID() != goalId) continue;
        UI::IOffScreenTargetIndicatorsViewModel* indicators = GameplayWindowIndicators(Models());
        if (goal->IsCompleted() || indicators == nullptr) return;
        for (DestructibleObject* object : DestructibleObjects())
            if (object->IsAlive() && Lists(*goal, object->Guid()))
                indicators->AddIndicator(object->GetTransform(), goal->GetIcon(),
                                         UI::IOffScreenTargetIndicatorsViewModel::IndicatorType::Defaultindicator, 1.0f);
        return;
    }
}

std::vector<ICameraFocusable*> DestructiblesChunkGoalHandler::ProvideCameraTargets(const SerializableGuid& goalId) {
    std::vector<ICameraFocusable*> targets;
    for (const DestroyObjectChunkGoal* goal : Goals()) {
        if (goal->GetGoalID() != goalId) continue;
        // Looping over the settings' ids on the outside gives the targets in listed order, not in
        // the order the objects were found.
        for (const SerializableGuid& id : goal->Settings().DestructibleObjects())
            for (DestructibleObject* object : DestructibleObjects())
                if (id.Value == object->Guid() && object->IsAlive()) targets.push_back(object);
    }
    return targets;
}

void DestructiblesChunkGoalHandler::Dispose() {
    // Dropping the list also drops each entry's subscription to Destroyed, so no death reaches the
    // handler afterwards.
    _destructibleObjects.clear();
    _statesRestored.Reset();
    _restoringStates = false;
    DestructiblesHandlerBase::Dispose();
}

std::vector<DestructibleObject*> DestructiblesChunkGoalHandler::DestructibleObjects() const {
    std::vector<DestructibleObject*> objects;
    // An object may have gone since Init; its reference then gives null and it is left out.
    for (const Watched& entry : _destructibleObjects)
        if (DestructibleObject* object = entry.object.Get()) objects.push_back(object);
    return objects;
}

}  // namespace Tundralis::Gameplay
