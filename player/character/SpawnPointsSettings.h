#pragma once

#include <string>
#include <vector>

#include "platform/core/ClassBase.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "player/character/CharacterSpawnPoint.h"

namespace Tundralis::Gameplay {

// Binds a story task (by its GUID, `_taskSettings`) to a spawn point: once
// the task lies behind the player, the avatar starts there.
struct TaskSpawnPointPair {
    std::string _taskSettings;
    Engine::Ref<CharacterSpawnPoint> _spawnPoint;
};

// The scene's spawn data, referenced by the scene context.
class SpawnPointsSettings : public Engine::Component {
public:
    ENGINE_CLASS(SpawnPointsSettings, Component)
    CharacterSpawnPoint* InitialSpawnPoint() const { return _initialSpawnPoint.Get(); }
    const std::vector<TaskSpawnPointPair>& SpawnPoints() const { return _spawnPoints; }
    CharacterSpawnPoint* ExpeditionSpawnPoint() const { return _expeditionSpawnPoint.Get(); }
    void SetExpeditionSpawnPoint(CharacterSpawnPoint* point) { _expeditionSpawnPoint = point; }

    void SetInitialSpawnPoint(CharacterSpawnPoint* point) { _initialSpawnPoint = point; }
    void AddSpawnPoint(std::string taskGuid, CharacterSpawnPoint* point) {
        _spawnPoints.push_back({std::move(taskGuid), point});
    }

    // `_initialSpawnPoint`, `_spawnPoints` ([{ "_taskSettings", "_spawnPoint" }]), `_expeditionSpawnPoint`.
    void ReadFields(Engine::FieldReader& fields) override;

private:
    Engine::Ref<CharacterSpawnPoint> _initialSpawnPoint;
    std::vector<TaskSpawnPointPair> _spawnPoints;
    Engine::Ref<CharacterSpawnPoint> _expeditionSpawnPoint;
};

}  // namespace Tundralis::Gameplay
