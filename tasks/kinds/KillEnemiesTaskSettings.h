#pragma once

#include <optional>
#include <typeindex>
#include <vector>

#include "framework/SerializableGuid.h"
#include "tasks/core/TaskSettings.h"

namespace Tundralis::Gameplay::Tasks {

// Kill the enemies of a list of spawn points.
class KillEnemiesTaskSettings : public TaskSettings {
public:
    // One enemy to kill: what to spawn and on which point.
    struct CountOfEnemiesToKill {
        std::optional<std::type_index> EnemyType;
        std::optional<std::type_index> EnemySubType;
        std::vector<std::type_index> _spawnParams;
        SerializableGuid SpawnPointId;

        const std::vector<std::type_index>& SpawnParams() const { return _spawnParams; }
    };

    std::type_index TaskType() const override;
    // A class name that resolves to nothing fails the asset naming its field.
    void ReadFields(Engine::FieldReader& fields) override;

    bool SpawnOnTaskStart() const { return _spawnOnTaskStart; }
    const std::vector<CountOfEnemiesToKill>& EnemiesToKillData() const { return _enemiesToKillData; }
    // Some entry's point has that id (same text).
    bool HasSpawnPoint(const SerializableGuid& spawnPointId) const;

    // For settings made by code (tests).
    void Setup(bool spawnOnTaskStart, std::vector<CountOfEnemiesToKill> enemies) {
        _spawnOnTaskStart = spawnOnTaskStart;
        _enemiesToKillData = std::move(enemies);
    }

private:
    bool _spawnOnTaskStart = false;
    std::vector<CountOfEnemiesToKill> _enemiesToKillData;
};

}  // namespace Tundralis::Gameplay::Tasks
