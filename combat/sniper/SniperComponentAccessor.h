#pragma once

#include "combat/sniper/ISniperComponentAccessor.h"
#include "platform/assets/AssetHandle.h"
#include "platform/assets/AssetReference.h"

namespace Tundralis {
class SniperRifleSettings;
}

namespace Tundralis::Gameplay {

class IVisualEffects;
class SniperModeSettings;

// The rifle in use over its settings: its values as they are, its sounds
// loaded once on creation (released on disposal), its effects played through
// the visual effects with the accessor as owner.
class SniperComponentAccessor final : public ISniperComponentAccessor {
public:
    SniperComponentAccessor(const SniperModeSettings* modeSettings, const SniperRifleSettings& rifle,
                            IVisualEffects* visualEffects);
    ~SniperComponentAccessor() override;
    SniperComponentAccessor(const SniperComponentAccessor&) = delete;
    SniperComponentAccessor& operator=(const SniperComponentAccessor&) = delete;

    float Damage() const override;
    float KnockbackForce() const override;
    float DeathBlowForce() const override;
    float FovChangeTime() const override;
    float ScopeFadeTime() const override;
    float RecoilOffset() const override;
    float RecoilKickTime() const override;
    float RecoilRecoverTime() const override;
    float ShootTime() const override;
    KorvaneAudio::SoundEffect* ShootSound() const override { return _shootSound; }
    KorvaneAudio::SoundEffect* ActivateScopeSound() const override { return _activateScopeSound; }
    KorvaneAudio::SoundEffect* DeactivateScopeSound() const override { return _deactivateScopeSound; }
    const Engine::Template* Rifle() const override;
    const SniperSwappableComponentSettings* GetSwappableComponent(UI::SniperSwappableComponentId id) const override;
    void PlayShotVfx(Engine::Transform* container) override;
    void PlayShotHitVfx(const Engine::RaycastHit& hit) override;
    // Kills the tweens on the accessor and releases the sounds; a second call does nothing.
    void Dispose() override;

    // The owner id of the effects it plays.
    int OwnerId() const;
    const SniperRifleSettings& RifleSettings() const { return _rifle; }
    const SniperModeSettings* ModeSettings() const { return _modeSettings; }

private:
    KorvaneAudio::SoundEffect* LoadSound(const Engine::AssetReference& reference, Engine::AssetHandle& handle);

    const SniperModeSettings* _modeSettings;
    const SniperRifleSettings& _rifle;
    IVisualEffects* _visualEffects;
    Engine::AssetHandle _shootSoundHandle;
    Engine::AssetHandle _activateScopeSoundHandle;
    Engine::AssetHandle _deactivateScopeSoundHandle;
    KorvaneAudio::SoundEffect* _shootSound = nullptr;
    KorvaneAudio::SoundEffect* _activateScopeSound = nullptr;
    KorvaneAudio::SoundEffect* _deactivateScopeSound = nullptr;
    bool _disposed = false;
};

}  // namespace Tundralis::Gameplay
