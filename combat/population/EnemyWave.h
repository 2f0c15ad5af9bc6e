#pragma once

#include <optional>
#include <typeindex>

#include "combat/spawn/SpawnTypes.h"

namespace Engine {
class FieldReader;
}

namespace Tundralis::Gameplay::Enemies::WaveSystem {

// What one wave (or one horde goal) spawns: the entity class, its sub-type
// and its spawn parameters, by registered class name.
class EnemyWave {
public:
    // `fields` is the wave's own object.
    void ReadFields(const Engine::FieldReader& fields);
    void Setup(std::optional<std::type_index> entityType, std::optional<std::type_index> subType,
               EntitiesSpawnSystem::SpawnParams spawnParams, float spawnDelay = 0.0f);

    std::optional<std::type_index> EntityType() const { return _entityType; }
    std::optional<std::type_index> SubType() const { return _subType; }
    const EntitiesSpawnSystem::SpawnParams& SpawnParams() const { return _spawnParams; }
    // The pause after each spawn of a horde goal; waves do not read it.
    float SpawnDelay() const { return _spawnDelay; }

private:
    std::optional<std::type_index> _entityType;
    std::optional<std::type_index> _subType;
    EntitiesSpawnSystem::SpawnParams _spawnParams;
    float _spawnDelay = 0.0f;
};

}  // namespace Tundralis::Gameplay::Enemies::WaveSystem
