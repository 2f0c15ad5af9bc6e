#pragma once

#include <memory>
#include <vector>

#include "combat/population/EnemyAreaBehaviorBase.h"
#include "platform/core/ClassBase.h"

namespace Tundralis::Gameplay::Enemies {
class EnemySettingOverride;
}

namespace Tundralis::Gameplay::Enemies::Areas {

// Applies its setting overrides to every enemy spawned in the area; with no
// override it takes no enemy.
class EnemiesWithOverridesAreaBehavior : public EnemyAreaBehaviorBase {
public:
    ENGINE_CLASS(EnemiesWithOverridesAreaBehavior, EnemyAreaBehaviorBase)
    EnemiesWithOverridesAreaBehavior();
    ~EnemiesWithOverridesAreaBehavior() override;

    void ReadFields(Engine::FieldReader& fields) override;

    bool CanRegisterEnemyInArea(Enemy&) override { return !_overrides.empty(); }
    void PrepareAreaBehavior(Enemy& enemy) override;
    void OnEntityReleased(Enemy&) override {}

    void AddOverride(std::shared_ptr<EnemySettingOverride> setting) { _overrides.push_back(std::move(setting)); }

private:
    std::vector<std::shared_ptr<EnemySettingOverride>> _overrides;
};

}  // namespace Tundralis::Gameplay::Enemies::Areas
