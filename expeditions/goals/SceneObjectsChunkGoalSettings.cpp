/*
 * Loads the base goal settings, then rebuilds the scene object ids from text, so a second read
 * replaces the list.
 */
#include "expeditions/goals/SceneObjectsChunkGoalSettings.h"

#include "platform/core/FieldReader.h"

namespace Tundralis::Gameplay {

void SceneObjectsChunkGoalSettings::ReadFields(Engine::FieldReader& fields) {
    ChunkGoalSettings::ReadFields(fields);
    sceneObjectsGuids.clear();
    for (const std::string& id : fields.Strings("sceneObjectsGuids")) sceneObjectsGuids.emplace_back(id);
}

}  // namespace Tundralis::Gameplay
