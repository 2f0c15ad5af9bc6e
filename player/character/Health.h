#pragma once

#include "platform/core/ClassBase.h"
#include "platform/core/Component.h"
#include "player/character/IHealth.h"

namespace Tundralis::Gameplay {

// A float health with a maximum, used by the avatar, destructibles and enemies.
class Health : public Engine::Component, public IHealth {
public:
    ENGINE_CLASS(Health, Component)
    Engine::Event<float>& HealthChanged() override { return _healthChanged; }
    float Current() const override { return _current; }
    // 0 for a zero maximum rather than a division by it.
    float CurrentPercent() const override { return _maxHealth > 0.0f ? _current / _maxHealth : 0.0f; }
    float Max() const override { return _maxHealth; }
    bool IsDirty() const override { return _isDirty; }
    void SetIsDirty(bool dirty) override { _isDirty = dirty; }

    // A value of 0 or more becomes the maximum; the current value is set to it either way.
    void Init(float maxHealth);
    void SetHealth(float newHealth) override { Init(newHealth); }
    // Lowers the value (never below 0, no upper clamp for a negative damage)
    // and raises the requested change, not the clamped one.
    void ApplyDamage(float damage, bool makeDirty);
    void Kill();

    // `_maxHealth`.
    void ReadFields(Engine::FieldReader& fields) override;

private:
    Engine::Event<float> _healthChanged;
    float _maxHealth = 100.0f;
    float _current = 100.0f;
    bool _isDirty = false;
};

}  // namespace Tundralis::Gameplay
