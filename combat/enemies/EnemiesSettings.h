#pragma once

#include <memory>
#include <typeindex>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/assets/ScriptableObject.h"
#include "platform/core/ClassBase.h"
#include "tasks/kinds/IEnemyIcons.h"

namespace Tundralis::Gameplay::Enemies {

class EnemySettings;

// Every enemy type's settings. Field `_enemies`: a list of
// {"EnemyType": class name, "EnemySettings": {"$type": settings class, "fields": {...}}};
// a type listed twice keeps its first entry.
class EnemiesSettings : public Engine::ScriptableObject, public IEnemyIcons {
public:
    ENGINE_CLASS(EnemiesSettings, ScriptableObject)
    EnemiesSettings();
    ~EnemiesSettings() override;

    void ReadFields(Engine::FieldReader& fields) override;
    void Add(std::type_index enemyType, std::unique_ptr<EnemySettings> settings);

    // One entry of the list: an enemy type and its settings.
    struct EnemySettingsPerType {
        std::type_index Type;
        std::unique_ptr<EnemySettings> Settings;
    };

    // The type's settings; null (logged) when there are none.
    const EnemySettings* Get(std::type_index enemyType) const;
    std::string GetEnemyIcon(std::type_index enemyType) const override;
    // In list order, each type once.
    const std::vector<EnemySettingsPerType>& Enemies() const { return _enemies; }

private:
    std::vector<EnemySettingsPerType> _enemies;
    // Looked up at every spawn.
    std::unordered_map<std::type_index, const EnemySettings*> _settingsByType;
};

}  // namespace Tundralis::Gameplay::Enemies
