#pragma once

#include <memory>
#include <typeindex>
#include <utility>
#include <vector>

#include "combat/IEnemyIcons.h"
#include "platform/assets/ScriptableObject.h"
#include "platform/core/ClassBase.h"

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

    // The type's settings; null (logged) when there are none.
    const EnemySettings* Get(std::type_index enemyType) const;
    std::string GetEnemyIcon(std::type_index enemyType) const override;

private:
    std::vector<std::pair<std::type_index, std::unique_ptr<EnemySettings>>> _enemies;
};

}  // namespace Tundralis::Gameplay::Enemies
