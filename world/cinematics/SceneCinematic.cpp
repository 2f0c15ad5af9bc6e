/*
 * Plays a scene's timeline on objects handed in from outside. Init registers the component under
 * its id and switches its object off; the owner then injects the references and calls
 * PlayCinematic, which binds them and starts the director. OnCinematicCompleted switches the
 * director's object off again, while the references stay for the next playback.
 */
#include "world/cinematics/SceneCinematic.h"

#include "platform/core/FieldReader.h"
#include "world/cinematics/CinematicGuidField.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/timeline/PlayableDirector.h"
#include "platform/timeline/TimelineAsset.h"
#include "spine/registry/SceneObjectsRegistry.h"
#include "world/cinematics/ITimelineTrackWithIdentifier.h"
#include "world/cinematics/TimelineTrackUtility.h"

namespace Tundralis::Gameplay {

void SceneCinematic::ReadFields(Engine::FieldReader& fields) {
    _cinematicId = ReadGuidField(fields, "_cinematicId");
    fields.Reference("_director", _director);
    _manualInit = fields.Bool("_manualInit");
}

void SceneCinematic::Setup(std::string cinematicId, Engine::PlayableDirector* director, bool manualInit) {
    _cinematicId = SerializableGuid(std::move(cinematicId));
    _director = director;
    _manualInit = manualInit;
}

void SceneCinematic::Awake() {
    if (!_manualInit) Init();
}

void SceneCinematic::Init() {
    if (!_registered) {
        // The id is kept as registered, so OnDestroy removes the same entry even if Setup has
        // changed the cinematic id since.
        _registeredId = CinematicId();
        SceneObjectsRegistry::IncludeGuidOwner(_registeredId, this);
        _registered = true;
    }
    // Outside the guard: a repeated Init registers nothing new but still deactivates the object.
    GetGameObject()->SetActive(false);
}

void SceneCinematic::OnDestroy() {
    if (_registered) SceneObjectsRegistry::ExcludeGuidOwner<SceneCinematic>(_registeredId);
    _registered = false;
}

void SceneCinematic::InjectCinematcReferences(std::vector<CinematicObjectSceneReferenceData> references) {
    _referencesForCinematic = std::move(references);
}

void SceneCinematic::PlayCinematic() {
    Engine::PlayableDirector* director = Director();
    if (director == nullptr) return;
    director->GetGameObject()->SetActive(true);
    // Binding comes before Play, so playback starts with the tracks already on their scene
    // objects.
    BindCinematicReferences();
    director->Play();
}

void SceneCinematic::OnCinematicCompleted() {
    if (Engine::PlayableDirector* director = Director()) director->GetGameObject()->SetActive(false);
}

void SceneCinematic::BindCinematicReferences() {
    // Used without a null check, as PlayCinematic returns early when there is no director.
    Engine::PlayableDirector* director = Director();
    Engine::TimelineAsset* timeline = director->GetPlayableAsset();
    // Never injected and injected empty differ: the first leaves the graph alone, the second binds
    // nothing but still rebuilds and evaluates it.
    if (timeline == nullptr || !_referencesForCinematic.has_value()) return;
    for (const CinematicObjectSceneReferenceData& reference : *_referencesForCinematic) {
        const std::string trackId = reference.TrackId();
        ITimelineTrackWithIdentifier* track = TimelineTrackUtility::FindTrackById(timeline, trackId);
        if (track == nullptr) {
            Engine::Log::Error("Timeline track with id '" + trackId + "' was not found in '" + timeline->GetName() + "'.",
                               this);
            // One bad reference costs its own track alone; the others are still bound.
            continue;
        }
        if (reference.SceneReference() == nullptr) {
            Engine::Log::Warning("Scene reference for track id '" + trackId + "' is null.", this);
            continue;
        }
        // The interface is not itself a track, so the cast crosses to the track side of the same
        // object.
        director->SetGenericBinding(dynamic_cast<Engine::TrackAsset*>(track), reference.SceneReference());
    }
    // The bound objects take the first frame's state before playback starts.
    director->RebuildGraph();
    director->Evaluate();
}

}  // namespace Tundralis::Gameplay
