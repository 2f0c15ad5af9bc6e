#pragma once

#include "framework/IDisposable.h"
#include "platform/core/Event.h"
#include "platform/core/Object.h"
#include "spine/models/ModelBase.h"
#include "world/cinematics/ICinematicScenePlayer.h"

namespace Engine {
class PlayableDirector;
}

namespace Tundralis {
class IStoryProgress;
class ScenesModel;
}  // namespace Tundralis

namespace Tundralis::Gameplay {

// The one model of the cinematic state: plays the cinematic scene's director
// and, when it stops, moves the story on to the next scene. A playback cut
// short by the teardown of its scene does not count as the end.
class CinematicSceneModel final : public ModelBase, public Brask::IDisposable, public ICinematicScenePlayer {
public:
    static inline const char* const NoContextMessage = "NO CINEMATIC SCENE CONTEXT";

    // Without the scene's context (or its director) the error is logged and
    // Begin moves the story on at once, so the game does not stall on a
    // cinematic that cannot play.
    CinematicSceneModel(ScenesModel& scenes, IStoryProgress& globalProgress);
    ~CinematicSceneModel() override;

    void Begin() override;
    void Dispose() override;
    Engine::PlayableDirector* Director() const { return _director.Get(); }

private:
    void OnStopped();

    IStoryProgress& _globalProgress;
    Engine::Ref<Engine::PlayableDirector> _director;
    Engine::SubscriptionId _stoppedId = 0;
    bool _finished = false;
};

}  // namespace Tundralis::Gameplay
