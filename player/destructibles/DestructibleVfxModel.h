#pragma once

#include "framework/IDisposable.h"
#include "platform/core/Event.h"
#include "spine/models/ModelBase.h"

namespace Tundralis::Gameplay {

class DestructibleVfx;
class IVisualEffects;
class IVisualEffectsSettings;

// Answers the destructibles' effect requests through the pooled visual effects.
class DestructibleVfxModel final : public ModelBase, public Brask::IDisposable {
public:
    // Without effects every request is dropped.
    DestructibleVfxModel(const IVisualEffectsSettings* settings, IVisualEffects* effects);
    ~DestructibleVfxModel() override;

    void SpawnHitVfx(DestructibleVfx* vfxOwner);
    void SpawnDeathVfx(DestructibleVfx* vfxOwner);

    void Dispose() override;

private:
    const IVisualEffectsSettings* _settings;
    IVisualEffects* _effects;
    Engine::Subscription _hitRequests;
    Engine::Subscription _deathRequests;
};

}  // namespace Tundralis::Gameplay
