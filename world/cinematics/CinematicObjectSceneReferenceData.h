#pragma once

#include <string>

#include "framework/SerializableGuid.h"
#include "platform/core/GameObject.h"
#include "platform/core/Object.h"

namespace Engine {
class FieldReader;
}

namespace Tundralis::Gameplay {

// One binding of a scene cinematic: the identified track and the scene object it drives.
class CinematicObjectSceneReferenceData {
public:
    CinematicObjectSceneReferenceData() = default;
    CinematicObjectSceneReferenceData(std::string trackId, Engine::GameObject* sceneReference)
        : _trackId(std::move(trackId)), _sceneReference(sceneReference) {}

    std::string TrackId() const { return _trackId.ToString(); }
    // Null when the authored object is missing or gone.
    Engine::GameObject* SceneReference() const { return _sceneReference.Get(); }

    // `_trackId`, `_sceneReference` (object path). The reader keeps the
    // address of this record until the scene's references resolve.
    void ReadFields(const Engine::FieldReader& fields);

private:
    SerializableGuid _trackId;
    Engine::Ref<Engine::GameObject> _sceneReference;
};

}  // namespace Tundralis::Gameplay
