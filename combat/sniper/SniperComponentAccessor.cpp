/*
 * Serves one rifle's numbers, sounds and effects to sniper mode. The constructor loads three
 * sounds into handles the object owns, the getters read through a reference to the settings, and
 * disposal releases the handles. The settings are not copied, so they must outlive the accessor.
 * SniperModeModel makes a fresh accessor on each entry and disposes the earlier ones first.
 */
#include "combat/sniper/SniperComponentAccessor.h"

#include <cstdint>
#include <functional>

#include "audio/playback/SoundEffect.h"
#include "items/catalogue/IVisualEffects.h"
#include "items/catalogue/SniperRifleSettings.h"
#include "platform/assets/AssetCatalogue.h"
#include "platform/core/Math.h"
#include "platform/core/Transform.h"
#include "platform/physics/PhysicsQueries.h"
#include "platform/tween/Tweens.h"

namespace Tundralis::Gameplay {

SniperComponentAccessor::SniperComponentAccessor(const SniperModeSettings* modeSettings, const SniperRifleSettings& rifle,
                                                 IVisualEffects* visualEffects)
    : _modeSettings(modeSettings), _rifle(rifle), _visualEffects(visualEffects) {
    _shootSound = LoadSound(rifle.ShootSound(), _shootSoundHandle);
    _activateScopeSound = LoadSound(rifle.ActivateScopeSound(), _activateScopeSoundHandle);
    _deactivateScopeSound = LoadSound(rifle.DeactivateScopeSound(), _deactivateScopeSoundHandle);
}

SniperComponentAccessor::~SniperComponentAccessor() { Dispose(); }

// Returns null when the reference has no valid key, no catalogue is current or the load fails. The
// handle is one of the accessor's members and is held until Dispose releases it.
KorvaneAudio::SoundEffect* SniperComponentAccessor::LoadSound(const Engine::AssetReference& reference,
                                                              Engine::AssetHandle& handle) {
    if (!reference.RuntimeKeyIsValid()) return nullptr;
    Engine::AssetCatalogue* catalogue = Engine::AssetCatalogue::TryCurrent();
    if (catalogue == nullptr) return nullptr;
    handle = catalogue->LoadAsset<KorvaneAudio::SoundEffect>(reference.RuntimeKey());
    return handle.IsValid() ? handle.ResultAs<KorvaneAudio::SoundEffect>() : nullptr;
}

float SniperComponentAccessor::Damage() const { return _rifle.Damage(); }
float SniperComponentAccessor::KnockbackForce() const { return _rifle.KnockbackForce(); }
float SniperComponentAccessor::DeathBlowForce() const { return _rifle.DeathBlowForce(); }
float SniperComponentAccessor::FovChangeTime() const { return _rifle.FovChangeTime(); }
float SniperComponentAccessor::ScopeFadeTime() const { return _rifle.ScopeFadeTime(); }
float SniperComponentAccessor::RecoilOffset() const { return _rifle.RecoilOffset(); }
float SniperComponentAccessor::RecoilKickTime() const { return _rifle.RecoilKickTime(); }
float SniperComponentAccessor::RecoilRecoverTime() const { return _rifle.RecoilRecoverTime(); }
// Kick and recovery follow one another, so times of 0.1 and 0.3 give 0.4.
float SniperComponentAccessor::ShootTime() const { return RecoilKickTime() + RecoilRecoverTime(); }
const Engine::Template* SniperComponentAccessor::Rifle() const { return _rifle.Rifle(); }

const SniperSwappableComponentSettings* SniperComponentAccessor::GetSwappableComponent(
    UI::SniperSwappableComponentId id) const {
    return _rifle.GetSwappableComponent(id);
}

int SniperComponentAccessor::OwnerId() const {
    // Hashes the object's address and keeps the low 32 bits, so the id stays the same for this
    // accessor's life and may be negative.
    return static_cast<int>(static_cast<std::uint32_t>(std::hash<const void*>{}(this)));
}

void SniperComponentAccessor::PlayShotVfx(Engine::Transform* container) {
    if (_visualEffects == nullptr || _rifle.ShotVfx() == VisualEffectType::None) return;
    _visualEffects->Play(VisualEffectInfo(OwnerId(), _rifle.ShotVfx(), glm::vec3(0.0f), container, true));
}

void SniperComponentAccessor::PlayShotHitVfx(const Engine::RaycastHit& hit) {
    if (_visualEffects == nullptr || _rifle.ShotHitVfx() == VisualEffectType::None) return;
    VisualEffectInfo info(OwnerId(), _rifle.ShotHitVfx(), hit.point, hit.GetTransform(), false);
    // Turns the effect to face along the surface normal: on a floor with normal (0, 1, 0) it
    // points up.
    info.Rotation = Engine::Math::LookRotation(hit.normal);
    info.SetRotation = true;
    _visualEffects->Play(info);
}

void SniperComponentAccessor::Dispose() {
    if (_disposed) return;
    _disposed = true;
    Engine::Tweens::Kill(this);
    _shootSoundHandle.Release();
    _activateScopeSoundHandle.Release();
    _deactivateScopeSoundHandle.Release();
    // The pointers came from the handles just released, so they are nulled; the sound getters then
    // return null, which the model's Play2D skips.
    _shootSound = _activateScopeSound = _deactivateScopeSound = nullptr;
}

}  // namespace Tundralis::Gameplay
