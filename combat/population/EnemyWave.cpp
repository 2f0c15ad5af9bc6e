/*
 * Fills a wave either from serialized class names, which are turned into types here, or from ready
 * types through Setup. Both overwrite all four values, so nothing of an earlier wave remains.
 */
#include "combat/population/EnemyWave.h"

#include "framework/SerializableType.h"
#include "framework/SerializableTypesCollection.h"
#include "platform/core/FieldReader.h"

namespace Tundralis::Gameplay::Enemies::WaveSystem {

void EnemyWave::ReadFields(const Engine::FieldReader& fields) {
    // Both types are optional, so users of the wave have to check for a value first.
    _entityType = SerializableType::GetTypeFromStr(fields.String("_entityType"));
    _subType = SerializableType::GetTypeFromStr(fields.String("_subType"));
    _spawnParams = SerializableTypesCollection::ConvertStringsToTypes(fields.Strings("spawnParams"));
    _spawnDelay = fields.Float("_spawnDelay", 0.0f);
}

// Leaving out the delay resets it to zero rather than keeping the earlier one.
void EnemyWave::Setup(std::optional<std::type_index> entityType, std::optional<std::type_index> subType,
                      EntitiesSpawnSystem::SpawnParams spawnParams, float spawnDelay) {
    _entityType = entityType;
    _subType = subType;
    _spawnParams = std::move(spawnParams);
    _spawnDelay = spawnDelay;
}

}  // namespace Tundralis::Gameplay::Enemies::WaveSystem
