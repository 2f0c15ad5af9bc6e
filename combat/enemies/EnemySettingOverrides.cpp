/*
 * Applies authored changes to a spawned enemy: each override loads one value from its fields, then
 * passes it to the enemy's health, view or sounds. An enemy lacking the matching component is left
 * unchanged.
 */
#include "combat/enemies/EnemySettingOverrides.h"

#include <string>

#include "audio/playback/SoundEffect.h"
#include "combat/enemies/EnemiesVisualPresetsSettings.h"
#include "combat/enemies/Enemy.h"
#include "combat/enemies/EnemySounds.h"
#include "combat/enemies/EnemyViewHandler.h"
#include "platform/core/FieldReader.h"
#include "player/character/Health.h"

namespace Tundralis::Gameplay::Enemies {

void EnemyHealthOverride::ReadFields(Engine::FieldReader& fields) {
    _overrideValue = fields.Float("_overrideValue", _overrideValue);
}

void EnemyHealthOverride::ApplyOverride(IModelsHolder&, Enemy& enemy) {
    // The value is a factor, not an amount: a maximum of 200 with 1.5 sets 300.
    if (Health* health = enemy.HealthComponent()) health->SetHealth(health->Max() * _overrideValue);
}

void EnemyVisualOverride::ReadFields(Engine::FieldReader& fields) {
    ReadAsset(fields, "_overrideValue", _overrideValue);
}

void EnemyVisualOverride::ApplyOverride(IModelsHolder&, Enemy& enemy) {
    if (_overrideValue == nullptr || !enemy.EnemyType()) return;
    const VisualLayer* base = nullptr;
    const VisualLayer* accessory = nullptr;
    // Both layers come from the same draw. When the presets offer nothing for this type, the view
    // keeps its present look.
    if (!_overrideValue->TryGetRandomVisuals(*enemy.EnemyType(), base, accessory)) return;
    if (EnemyViewHandler* view = enemy.GetEnemyComponentOfType<EnemyViewHandler>()) view->SetVisualPreset(base, accessory);
}

void EnemySoundsOverride::ReadFields(Engine::FieldReader& fields) {
    ReadAsset(fields, "_overrideValue", _overrideValue);
}

void EnemySoundsOverride::ApplyOverride(IModelsHolder&, Enemy& enemy) {
    // An unset value is passed on as null rather than skipped.
    if (EnemySounds* sounds = enemy.GetEnemyComponentOfType<EnemySounds>()) sounds->SetBodyHitAddon(_overrideValue);
}

}  // namespace Tundralis::Gameplay::Enemies
