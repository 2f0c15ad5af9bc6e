#pragma once

#include "platform/core/ClassBase.h"
#include "platform/core/Object.h"
#include "platform/timeline/PlayableDirector.h"
#include "spine/scenes/SceneContext.h"

namespace Tundralis::Gameplay {

// The context of the standalone cinematic scene: the director of its one cinematic.
class CinematicSceneContext : public SceneContext {
public:
    ENGINE_CLASS(CinematicSceneContext, SceneContext)

    void ReadFields(Engine::FieldReader& fields) override;
    Engine::PlayableDirector* Cinematic() const { return _cinematic.Get(); }
    void SetCinematic(Engine::PlayableDirector* director) { _cinematic = director; }

private:
    Engine::Ref<Engine::PlayableDirector> _cinematic;
};

}  // namespace Tundralis::Gameplay
