/*
 * Loads the settings of the kill-enemies task and links them to the task class. ReadFields turns
 * each element of the authored array into one entry, resolving class names through ReadType, and
 * HasSpawnPoint later searches those entries by point id. Entries stay in the order of the asset.
 */
#include "tasks/kinds/KillEnemiesTaskSettings.h"

#include <algorithm>
#include <string>

#include "framework/SerializableType.h"
#include "platform/core/FieldReader.h"
#include "tasks/kinds/KillEnemiesTask.h"

namespace Tundralis::Gameplay::Tasks {

namespace {

// The class under a registered name; an authored name that is not one fails the asset.
std::optional<std::type_index> ReadType(const Engine::FieldReader& entry, std::string_view field, bool required) {
    const std::string name = entry.String(field);
    if (name.empty()) {
        // An empty name is an error for a required field only; an optional one, such as
        // EnemySubType, is left without a value.
        if (required) entry.Fail(field, "no enemy class");
        return std::nullopt;
    }
    std::optional<std::type_index> type = SerializableType::GetTypeFromStr(name);
    if (!type) entry.Fail(field, "'" + name + "' is no registered class");
    return type;
}

}  // namespace

std::type_index KillEnemiesTaskSettings::TaskType() const { return typeid(KillEnemiesTask); }

void KillEnemiesTaskSettings::ReadFields(Engine::FieldReader& fields) {
    TaskSettings::ReadFields(fields);
    _spawnOnTaskStart = fields.Bool("_spawnOnTaskStart");
    // Clearing first makes a repeated read replace the entries rather than append to them.
    _enemiesToKillData.clear();
    const size_t count = fields.ArraySize("_enemiesToKillData");
    _enemiesToKillData.reserve(count);
    for (size_t i = 0; i < count; ++i) {
        const Engine::FieldReader entry = fields.Element("_enemiesToKillData", i);
        CountOfEnemiesToKill enemy;
        enemy.EnemyType = ReadType(entry, "EnemyType", true);
        enemy.EnemySubType = ReadType(entry, "EnemySubType", false);
        const std::vector<std::string> params = entry.Strings("_spawnParams");
        for (size_t p = 0; p < params.size(); ++p) {
            const auto type = SerializableType::GetTypeFromStr(params[p]);
            // The index goes into the field name so that a failure points at one element: the
            // second unknown name is reported as _spawnParams[1].
            if (!type)
                entry.Fail("_spawnParams[" + std::to_string(p) + "]", "'" + params[p] + "' is no registered class");
            enemy._spawnParams.push_back(*type);
        }
        enemy.SpawnPointId = SerializableGuid(entry.String("SpawnPointId"));
        _enemiesToKillData.push_back(std::move(enemy));
    }
}

bool KillEnemiesTaskSettings::HasSpawnPoint(const SerializableGuid& spawnPointId) const {
    // Stops at the first match, so several entries on one point give the same answer as one; an
    // empty list gives false.
    return std::any_of(_enemiesToKillData.begin(), _enemiesToKillData.end(),
                       [&spawnPointId](const CountOfEnemiesToKill& entry) { return entry.SpawnPointId == spawnPointId; });
}

}  // namespace Tundralis::Gameplay::Tasks
