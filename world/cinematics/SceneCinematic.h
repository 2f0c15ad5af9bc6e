#pragma once

#include <optional>
#include <string>
#include <vector>

#include "framework/SerializableGuid.h"
#include "platform/core/ClassBase.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "world/cinematics/CinematicObjectSceneReferenceData.h"

namespace Engine {
class PlayableDirector;
}

namespace Tundralis::Gameplay {

// A timeline placed in a scene whose tracks drive objects of the running
// scene: registered under its cinematic id, it binds the injected references
// to their tracks by identifier when it plays.
class SceneCinematic : public Engine::Component {
public:
    ENGINE_CLASS(SceneCinematic, Component)

    std::string CinematicId() const { return _cinematicId.ToString(); }
    Engine::PlayableDirector* Director() const { return _director.Get(); }

    // Registers under its cinematic id and deactivates its own object; runs
    // on creation unless the owner inits it itself.
    void Init();
    // Kept for every later playback.
    void InjectCinematcReferences(std::vector<CinematicObjectSceneReferenceData> references);
    bool HasInjectedReferences() const { return _referencesForCinematic.has_value(); }
    // Activates the director's object, binds the references, plays.
    void PlayCinematic();
    // Deactivates the director's object.
    void OnCinematicCompleted();

    void Setup(std::string cinematicId, Engine::PlayableDirector* director, bool manualInit);
    // `_cinematicId`, `_director`, `_manualInit`.
    void ReadFields(Engine::FieldReader& fields) override;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void BindCinematicReferences();

    SerializableGuid _cinematicId;
    Engine::Ref<Engine::PlayableDirector> _director;
    bool _manualInit = false;
    std::optional<std::vector<CinematicObjectSceneReferenceData>> _referencesForCinematic;
    std::string _registeredId;
    bool _registered = false;
};

}  // namespace Tundralis::Gameplay
