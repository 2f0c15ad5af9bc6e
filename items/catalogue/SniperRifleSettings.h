#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "items/catalogue/EquipmentSettings.h"
#include "items/catalogue/IVisualEffects.h"
#include "items/catalogue/SniperSwappableComponentId.h"
#include "platform/assets/AssetReference.h"
#include "platform/core/ClassBase.h"

namespace Engine {
class Template;
}  // namespace Engine

namespace Tundralis {

// The picture of one swappable part of a sniper rifle (a sprite address).
struct SniperSwappableComponentSettings {
    UI::SniperSwappableComponentId Id = UI::SniperSwappableComponentId::Reticle;
    std::string Visual;
};

// The sniper rifle: its level on creation and everything sniper mode reads of
// it (damage and forces, zoom and overlay timings, recoil, sounds, effects,
// the first-person model and the part pictures).
class SniperRifleSettings : public EquipmentSettings {
public:
    ENGINE_CLASS(SniperRifleSettings, EquipmentSettings)
    static constexpr const char* DuplicateComponentMessage =
        "Sniper rifle {0} lists the part {1} more than once; the first entry is kept.";

    // Reads the fields and rebuilds the part table from the list.
    void ReadFields(const Engine::FieldReader& fields) override;

    std::int32_t StartingLevel() const { return _startingLevel; }
    std::int32_t StartingSniperLevel() const { return _startingSniperLevel; }
    float Damage() const { return _damage; }
    float KnockbackForce() const { return _knockbackForce; }
    float DeathBlowForce() const { return _deathBlowForce; }
    float FovChangeTime() const { return _fovChangeTime; }
    float ScopeFadeTime() const { return _scopeFadeTime; }
    float RecoilOffset() const { return _recoilOffset; }
    float RecoilKickTime() const { return _recoilKickTime; }
    float RecoilRecoverTime() const { return _recoilRecoverTime; }
    // One shot cycle: the recoil and the reload bar.
    float ShootTime() const { return _recoilKickTime + _recoilRecoverTime; }
    // Sound effect assets (empty: silent), loaded by whoever plays them.
    const Engine::AssetReference& ShootSound() const { return _shootSound; }
    const Engine::AssetReference& ActivateScopeSound() const { return _activateScopeSound; }
    const Engine::AssetReference& DeactivateScopeSound() const { return _deactivateScopeSound; }
    // The first-person model template; null when none is set.
    const Engine::Template* Rifle() const { return _rifle; }
    Gameplay::VisualEffectType ShotVfx() const { return _shotVfx; }
    Gameplay::VisualEffectType ShotHitVfx() const { return _shotHitVfx; }
    const std::vector<SniperSwappableComponentSettings>& SwappableComponents() const { return _swappableComponents; }

    // The part of that slot, or null when the rifle has none for it.
    const SniperSwappableComponentSettings* GetSwappableComponent(UI::SniperSwappableComponentId id) const;

    // For tests and tools; the part list rebuilds the table as a load does.
    void SetDamage(float damage, float knockback, float deathBlow) {
        _damage = damage;
        _knockbackForce = knockback;
        _deathBlowForce = deathBlow;
    }
    void SetTimings(float fovChangeTime, float scopeFadeTime) {
        _fovChangeTime = fovChangeTime;
        _scopeFadeTime = scopeFadeTime;
    }
    void SetRecoil(float offset, float kickTime, float recoverTime) {
        _recoilOffset = offset;
        _recoilKickTime = kickTime;
        _recoilRecoverTime = recoverTime;
    }
    void SetSounds(Engine::AssetReference shoot, Engine::AssetReference activate, Engine::AssetReference deactivate) {
        _shootSound = std::move(shoot);
        _activateScopeSound = std::move(activate);
        _deactivateScopeSound = std::move(deactivate);
    }
    void SetRifle(const Engine::Template* rifle) { _rifle = rifle; }
    void SetEffects(Gameplay::VisualEffectType shot, Gameplay::VisualEffectType hit) {
        _shotVfx = shot;
        _shotHitVfx = hit;
    }
    void SetSwappableComponents(std::vector<SniperSwappableComponentSettings> components);

private:
    void RebuildSwappableComponents();

    std::int32_t _startingLevel = 0;
    std::int32_t _startingSniperLevel = 0;
    float _damage = 30.0f;
    float _knockbackForce = 2.0f;
    float _deathBlowForce = 2.0f;
    float _fovChangeTime = 0.15f;
    float _scopeFadeTime = 0.2f;
    float _recoilOffset = -3.0f;
    float _recoilKickTime = 0.2f;
    float _recoilRecoverTime = 0.6f;
    Engine::AssetReference _shootSound;
    Engine::AssetReference _activateScopeSound;
    Engine::AssetReference _deactivateScopeSound;
    const Engine::Template* _rifle = nullptr;
    Gameplay::VisualEffectType _shotVfx = Gameplay::VisualEffectType::None;
    Gameplay::VisualEffectType _shotHitVfx = Gameplay::VisualEffectType::None;
    std::vector<SniperSwappableComponentSettings> _swappableComponents;
    // The list index of each slot's part (-1: none); four slots, so a fixed table by id.
    static constexpr int SlotCount = 4;
    int _swappableComponentsDict[SlotCount] = {-1, -1, -1, -1};
};

}  // namespace Tundralis
