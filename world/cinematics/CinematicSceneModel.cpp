/*
 * Runs a cinematic scene from its director's start to the story's next step. The constructor finds
 * the director and listens for its stop, Begin starts playback, and the stop leads to OnStopped.
 * Without a director, Begin calls OnStopped directly.
 */
#include "world/cinematics/CinematicSceneModel.h"

#include "platform/core/Log.h"
#include "platform/timeline/PlayableDirector.h"
#include "spine/gameplay/CinematicSceneContext.h"
#include "spine/progress/IStoryProgress.h"
#include "spine/scenes/ScenesModel.h"

namespace Tundralis::Gameplay {

CinematicSceneModel::CinematicSceneModel(ScenesModel& scenes, IStoryProgress& globalProgress)
    : _globalProgress(globalProgress) {
    auto* context = scenes.TryGetActiveSceneContext<CinematicSceneContext>(true);
    _director = context != nullptr ? context->Cinematic() : nullptr;
    Engine::PlayableDirector* director = _director.Get();
    if (director == nullptr) {
        Engine::Log::Error(NoContextMessage);
        return;
    }
    // Stopped before subscribing, so that a stop raised by this call is not taken for the end of
    // the cinematic.
    director->Stop();
    _stoppedId = director->Stopped.Subscribe([this](Engine::PlayableDirector* stopped) {
        // A director stopped because its scene is going away (a quit or an
        // unload mid-playback) did not finish: the story stays where it is.
        if (stopped != nullptr && stopped->IsMarkedForDestroy()) return;
        OnStopped();
    });
}

CinematicSceneModel::~CinematicSceneModel() { Dispose(); }

void CinematicSceneModel::Begin() {
    if (Engine::PlayableDirector* director = _director.Get()) {
        director->Play();
        return;
    }
    OnStopped();
}

void CinematicSceneModel::OnStopped() {
    if (_finished) return;
    // Set before the story calls: a further stop, even one raised while they run, cannot complete
    // a second scene.
    _finished = true;
    _globalProgress.CompleteScene();
    _globalProgress.LoadNextScene();
}

void CinematicSceneModel::Dispose() {
    // The handler captures this model, so it must be removed before the model is gone. Clearing
    // the director makes a repeated Dispose harmless.
    if (Engine::PlayableDirector* director = _director.Get()) director->Stopped.Unsubscribe(_stoppedId);
    _director = nullptr;
}

}  // namespace Tundralis::Gameplay
