/*
 * Reads the ids of the objects to destroy after the base fields; a repeated read replaces the
 * earlier list, and order and duplicates are kept.
 */
#include "expeditions/goals/DestroyObjectChunkGoalSettings.h"

#include "platform/core/FieldReader.h"

namespace Tundralis::Gameplay {

void DestroyObjectChunkGoalSettings::ReadFields(Engine::FieldReader& fields) {
    ChunkGoalSettings::ReadFields(fields);
    destructibleObjects.clear();
    for (const std::string& id : fields.Strings("destructibleObjects")) destructibleObjects.emplace_back(id);
}

}  // namespace Tundralis::Gameplay
