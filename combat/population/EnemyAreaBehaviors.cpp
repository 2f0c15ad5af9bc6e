// The base area behaviour and the overrides behaviour.
#include "combat/enemies/EnemySettingOverride.h"
#include "combat/population/EnemiesWithOverridesAreaBehavior.h"
#include "combat/population/EnemyArea.h"
#include "combat/population/EnemyAreaBehaviorBase.h"
#include "platform/core/FieldReader.h"

namespace Tundralis::Gameplay::Enemies::Areas {

void EnemyAreaBehaviorBase::ReadFields(Engine::FieldReader& fields) { fields.Reference("_enemyArea", _enemyArea); }

// Resolved on each call, so callers have to check for null.
EnemyArea* EnemyAreaBehaviorBase::Area() const { return _enemyArea.Get(); }

EnemiesWithOverridesAreaBehavior::EnemiesWithOverridesAreaBehavior() = default;
EnemiesWithOverridesAreaBehavior::~EnemiesWithOverridesAreaBehavior() = default;

void EnemiesWithOverridesAreaBehavior::ReadFields(Engine::FieldReader& fields) {
    EnemyAreaBehaviorBase::ReadFields(fields);
    // Keeps a repeated read from adding the same overrides twice.
    _overrides.clear();
    const size_t count = fields.ArraySize("_overrides");
    // The authored order is kept, and PrepareAreaBehavior applies the overrides in it.
    for (size_t i = 0; i < count; ++i) _overrides.push_back(EnemySettingOverride::Read(fields, "_overrides", i));
}

void EnemiesWithOverridesAreaBehavior::PrepareAreaBehavior(Enemy& enemy) {
    // The models are there only between Initialize and Dispose. Outside that span the enemy stays
    // unchanged, even though CanRegisterEnemyInArea would still accept it.
    if (Models() == nullptr) return;
    for (const auto& setting : _overrides) setting->ApplyOverride(*Models(), enemy);
}

}  // namespace Tundralis::Gameplay::Enemies::Areas
