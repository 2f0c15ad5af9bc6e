#pragma once

#include "platform/core/ClassBase.h"
#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Object.h"

namespace Tundralis::Gameplay {

class DestructibleObject;
class IVisualEffects;
class IVisualEffectsSettings;

// Turns each hit of the destructible on the same object into a request for
// its hit effect, or for its death effect when the hit killed it.
class DestructibleVfx : public Engine::Component {
public:
    ENGINE_CLASS(DestructibleVfx, Component)

    // Shared by every instance; DestructibleVfxModel answers them while its
    // gameplay state lives and unsubscribes when it goes.
    static inline Engine::Event<DestructibleVfx*> RequestSpawnHitVfx;
    static inline Engine::Event<DestructibleVfx*> RequestSpawnDeathVfx;

    // The owner id effects of this destructible are grouped under.
    static int OwnerIdOf(const Engine::Object& object);

    virtual void SpawnHitVfx(const IVisualEffectsSettings* settings, IVisualEffects& effects) = 0;
    virtual void SpawnDeathVfx(const IVisualEffectsSettings* settings, IVisualEffects& effects) = 0;

    DestructibleObject* Destructible() const { return _destructibleObject.Get(); }

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void OnDamageReceived();

    Engine::Ref<DestructibleObject> _destructibleObject;
    Engine::Subscription _damageReceived;
};

}  // namespace Tundralis::Gameplay
