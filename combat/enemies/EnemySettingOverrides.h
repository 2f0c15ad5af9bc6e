#pragma once

#include <vector>

#include "combat/enemies/EnemySettingOverride.h"
#include "platform/core/ClassBase.h"

namespace KorvaneAudio {
class SoundEffect;
}

namespace Tundralis::Gameplay::Enemies {

class EnemiesVisualPresetsSettings;

// The override kinds; each reads its value from `_overrideValue`.

// Maximum and current health both become the maximum times the factor (no change event).
class EnemyHealthOverride : public EnemySettingOverride {
public:
    ENGINE_CLASS(EnemyHealthOverride, EnemySettingOverride)
    EnemyHealthOverride() = default;
    explicit EnemyHealthOverride(float factor) : _overrideValue(factor) {}
    void ReadFields(Engine::FieldReader& fields) override;
    void ApplyOverride(IModelsHolder& models, Enemy& enemy) override;
    float OverrideValue() const { return _overrideValue; }

private:
    float _overrideValue = 1.0f;
};

// A random preset of the enemy's type (when the presets have one) dresses its view.
// `_overrideValue`: the address or GUID of an EnemiesVisualPresetsSettings asset.
class EnemyVisualOverride : public EnemySettingOverride {
public:
    ENGINE_CLASS(EnemyVisualOverride, EnemySettingOverride)
    EnemyVisualOverride() = default;
    explicit EnemyVisualOverride(EnemiesVisualPresetsSettings* presets) : _overrideValue(presets) {}
    void ReadFields(Engine::FieldReader& fields) override;
    void ApplyOverride(IModelsHolder& models, Enemy& enemy) override;

private:
    EnemiesVisualPresetsSettings* _overrideValue = nullptr;
};

// The enemy's sounds get the value as their body-hit add-on.
// `_overrideValue`: the address or GUID of a sound effect.
class EnemySoundsOverride : public EnemySettingOverride {
public:
    ENGINE_CLASS(EnemySoundsOverride, EnemySettingOverride)
    EnemySoundsOverride() = default;
    explicit EnemySoundsOverride(KorvaneAudio::SoundEffect* sound) : _overrideValue(sound) {}
    void ReadFields(Engine::FieldReader& fields) override;
    void ApplyOverride(IModelsHolder& models, Enemy& enemy) override;

private:
    KorvaneAudio::SoundEffect* _overrideValue = nullptr;
};

}  // namespace Tundralis::Gameplay::Enemies
