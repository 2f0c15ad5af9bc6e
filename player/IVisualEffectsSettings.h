#pragma once

#include "items/ItemId.h"
#include "items/catalogue/IVisualEffects.h"

namespace Tundralis::Gameplay {

struct DestructibleVfxSettings;

// What gameplay code reads of the visual effects settings (VisualEffectsSettings implements it).
class IVisualEffectsSettings {
public:
    virtual ~IVisualEffectsSettings() = default;
    // Whether the type has settings; false after logging "No effect for {0}".
    virtual bool HasEffect(VisualEffectType type) const = 0;
    // The item's destructible effects, else the default ones (null when none is authored).
    virtual const DestructibleVfxSettings* GetHitVfx(ItemId item) const = 0;
    virtual const DestructibleVfxSettings* GetDestroyVfx(ItemId item) const = 0;
    // The snow effects, else the defaults.
    virtual const DestructibleVfxSettings* GetSnowHitVfx() const = 0;
    virtual const DestructibleVfxSettings* GetSnowDestroyVfx() const = 0;
};

}  // namespace Tundralis::Gameplay
