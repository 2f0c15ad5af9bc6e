/*
 * Loads the cinematic scene's director reference after the base class has read the fields common
 * to scene contexts.
 */
#include "spine/gameplay/CinematicSceneContext.h"

#include "platform/core/FieldReader.h"
#include "platform/timeline/PlayableDirector.h"

namespace Tundralis::Gameplay {

void CinematicSceneContext::ReadFields(Engine::FieldReader& fields) {
    SceneContext::ReadFields(fields);
    fields.Reference("_cinematic", _cinematic);
}

}  // namespace Tundralis::Gameplay
