/*
 * Plays one fixed effect type for hits and another for deaths, whatever the object drops. Both
 * spawn overrides go through Spawn, which differs only in the type it is given.
 */
#pragma once

#include "items/catalogue/IVisualEffects.h"
#include "player/destructibles/DestructibleVfx.h"

namespace Tundralis::Gameplay {

// The same pair of effect types for every hit and death.
class DestructibleVfxConstant : public DestructibleVfx {
public:
    ENGINE_CLASS(DestructibleVfxConstant, DestructibleVfx)

    void SpawnHitVfx(const IVisualEffectsSettings* settings, IVisualEffects& effects) override;
    void SpawnDeathVfx(const IVisualEffectsSettings* settings, IVisualEffects& effects) override;

    // Replaces both types together; the next spawn uses them, as they are read at each call.
    void SetEffects(VisualEffectType hit, VisualEffectType destroy) {
        _customEffectTypeHit = hit;
        _customEffectTypeDestroy = destroy;
    }
    // `_customEffectTypeHit`, `_customEffectTypeDestroy`: names or numbers.
    void ReadFields(Engine::FieldReader& fields) override;

private:
    void Spawn(VisualEffectType type, const IVisualEffectsSettings* settings, IVisualEffects& effects);

    // With None in place, Spawn plays something only if the settings have an effect for None.
    VisualEffectType _customEffectTypeHit = VisualEffectType::None;
    VisualEffectType _customEffectTypeDestroy = VisualEffectType::None;
};

}  // namespace Tundralis::Gameplay
