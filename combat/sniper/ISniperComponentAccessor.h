#pragma once

#include "framework/IDisposable.h"
#include "items/catalogue/SniperSwappableComponentId.h"

namespace Engine {
class Template;
class Transform;
struct RaycastHit;
}  // namespace Engine

namespace KorvaneAudio {
class SoundEffect;
}

namespace Tundralis {
struct SniperSwappableComponentSettings;
}

namespace Tundralis::Gameplay {

// Sniper mode's view of the rifle in use.
class ISniperComponentAccessor : public Brask::IDisposable {
public:
    ~ISniperComponentAccessor() override = default;

    virtual float Damage() const = 0;
    virtual float KnockbackForce() const = 0;
    virtual float DeathBlowForce() const = 0;
    // Seconds of the scope zoom.
    virtual float FovChangeTime() const = 0;
    // Seconds of the window's cross-fade between the unscoped and scoped overlays.
    virtual float ScopeFadeTime() const = 0;
    // Recoil pitch offset in degrees and its two durations in seconds.
    virtual float RecoilOffset() const = 0;
    virtual float RecoilKickTime() const = 0;
    virtual float RecoilRecoverTime() const = 0;
    // One shot cycle: recoil and reload bar.
    virtual float ShootTime() const = 0;
    // Null when the rifle has no such sound.
    virtual KorvaneAudio::SoundEffect* ShootSound() const = 0;
    virtual KorvaneAudio::SoundEffect* ActivateScopeSound() const = 0;
    virtual KorvaneAudio::SoundEffect* DeactivateScopeSound() const = 0;
    // The first-person model the hands show; null when none is set.
    virtual const Engine::Template* Rifle() const = 0;
    virtual const SniperSwappableComponentSettings* GetSwappableComponent(UI::SniperSwappableComponentId id) const = 0;
    // The muzzle effect under the container.
    virtual void PlayShotVfx(Engine::Transform* container) = 0;
    // The impact effect at the hit, facing along its surface normal.
    virtual void PlayShotHitVfx(const Engine::RaycastHit& hit) = 0;
};

}  // namespace Tundralis::Gameplay
