/*
 * Loads a gameplay scene's authored references and completes some of them by searching the loaded
 * scenes. ReadFields runs first and decides which lists still need a search; the accessors then
 * search on first demand and store the result in the same members. The lookups by task name or
 * cinematic id work on the authored entries alone.
 */
#include "spine/gameplay/GameplaySceneContext.h"

#include "platform/core/FieldReader.h"
#include "platform/core/Runtime.h"
#include "spine/gameplay/IBigObjective.h"
#include "spine/gameplay/IBigObjectiveTaskList.h"
#include "spine/gameplay/ICinematicObjectReferences.h"
#include "spine/gameplay/IDrivingPath.h"
#include "spine/gameplay/IInteractionMarkers.h"

namespace Tundralis::Gameplay {

namespace {

// Every component of kind I in the loaded scenes, inactive ones included;
// no walk while none exists at all.
template <typename I>
GameplaySceneContext::Components FindAll() {
    GameplaySceneContext::Components found;
    Engine::Runtime* runtime = Engine::Runtime::TryCurrent();
    // Without a current runtime the result is empty too, and the callers store it like a search
    // that found nothing.
    if (runtime == nullptr || I::LiveCount() == 0) return found;
    // The kinds searched for are interfaces, so a cast across to Component is needed before a
    // reference can be held; objects that are no component are skipped.
    for (I* item : runtime->FindObjectsOfType<I>(true))
        if (auto* component = dynamic_cast<Engine::Component*>(item)) found.emplace_back(component);
    return found;
}

}  // namespace

void GameplaySceneContext::ReadFields(Engine::FieldReader& fields) {
    SceneContext::ReadFields(fields);
    fields.Reference("_cameras", _cameras);
    fields.References("_objectsToPrewarmShaders", _objectsToPrewarmShaders);
    fields.Reference("_characterView", _characterView);
    fields.Reference("_droppableMaterialsPool", _droppableMaterialsPool);
    fields.Reference("_worldSpaceUIPool", _worldSpaceUIPool);
    fields.Reference("_visualEffectsPool", _visualEffectsPool);
    fields.Reference("_spawnPointsSettings", _spawnPointsSettings);
    fields.References("_buildings", _buildings);
    fields.Reference("_drivingSpline", _drivingSpline);
    fields.Reference("_sceneSnow", _sceneSnow);
    fields.References("_sceneInteractionMarkers", _sceneInteractionMarkers);
    fields.References("_bigObjectives", _bigObjectives);
    fields.References("_bigObjectivesTaskLists", _bigObjectivesTaskLists);
    // An authored list counts as already searched, so it is never mixed with or replaced by found
    // objects.
    _bigObjectivesSearched = !_bigObjectives.empty();
    _bigObjectivesTaskListsSearched = !_bigObjectivesTaskLists.empty();
    _introCinematicConfig.ReadFields(fields.Child("_introCinematicConfig"));
    _outroCinematicConfig.ReadFields(fields.Child("_outroCinematicConfig"));
    // Sized before reading: the deferred references point into the entries.
    const size_t count = fields.ArraySize("_taskBasedCinematics");
    // Replaces the entries of an earlier read, which ends the life of config pointers handed out
    // before.
    _taskBasedCinematics.assign(count, {});
    for (size_t i = 0; i < count; ++i) {
        Engine::FieldReader entry = fields.Element("_taskBasedCinematics", i);
        _taskBasedCinematics[i].first = entry.String("task");
        _taskBasedCinematics[i].second.ReadFields(entry.Child("cinematic"));
    }
    fields.References("_cinematicObjectReferences", _cinematicObjectReferences);
}

// Compares names in authored order, so the first of two entries for one task wins. The pointer
// leads into the stored list and is valid only while that list is unchanged.
const CinematicConfig* GameplaySceneContext::FindTaskBasedCinematic(const std::string& taskName) const {
    for (const auto& [task, config] : _taskBasedCinematics)
        if (task == taskName) return &config;
    return nullptr;
}

const GameplaySceneContext::Components& GameplaySceneContext::BigObjectives() {
    if (!_bigObjectivesSearched) {
        _bigObjectives = FindAll<IBigObjective>();
        // Set even when nothing was found: the empty result is kept, and objectives that appear
        // later are not picked up.
        _bigObjectivesSearched = true;
    }
    return _bigObjectives;
}

const GameplaySceneContext::Components& GameplaySceneContext::BigObjectiveTaskLists() {
    if (!_bigObjectivesTaskListsSearched) {
        _bigObjectivesTaskLists = FindAll<IBigObjectiveTaskList>();
        _bigObjectivesTaskListsSearched = true;
    }
    return _bigObjectivesTaskLists;
}

Engine::Component* GameplaySceneContext::DrivingSpline() {
    // Tests for a live object rather than a set reference, so a path destroyed with its scene is
    // looked up again on the next call.
    if (!_drivingSpline.IsAlive()) {
        Components found = FindAll<Expeditions::IDrivingPath>();
        // With several paths in the scenes, the first one the search returns is taken.
        _drivingSpline = found.empty() ? Engine::Ref<Engine::Component>() : found.front();
    }
    return _drivingSpline.Get();
}

Engine::Component* GameplaySceneContext::Vehicle() {
    // The cast yields null both for a missing path and for an authored component that is no
    // driving path. Going through DrivingSpline means this call can start a search as well.
    auto* path = dynamic_cast<Expeditions::IDrivingPath*>(DrivingSpline());
    return path != nullptr ? path->Vehicle() : nullptr;
}

const GameplaySceneContext::Components& GameplaySceneContext::SceneMarkers() {
    // No flag is kept here, so markers loaded after an empty search are still found. Once the list
    // has entries it stays as it is, even if their objects are destroyed.
    if (_sceneInteractionMarkers.empty()) _sceneInteractionMarkers = FindAll<IInteractionMarkers>();
    return _sceneInteractionMarkers;
}

Engine::Component* GameplaySceneContext::GetCinematicObjectReferenceData(const std::string& cinematicId) const {
    for (const Engine::Ref<Engine::Component>& reference : _cinematicObjectReferences) {
        auto* data = dynamic_cast<ICinematicObjectReferences*>(reference.Get());
        // Empty references and components of another kind both cast to null and are passed over.
        if (data != nullptr && data->CinematicId() == cinematicId) return reference.Get();
    }
    return nullptr;
}

}  // namespace Tundralis::Gameplay
