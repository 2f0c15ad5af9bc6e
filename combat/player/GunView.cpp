/*
 * Loads a held gun's settings, either from fields or through Setup, and plays its shot effects.
 * PlayShootEffects sends up to two effects to the effects service and then raises the shot event.
 */
#include "combat/player/GunView.h"

#include <functional>

#include "items/catalogue/EnumField.h"
#include "platform/core/FieldReader.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"

namespace Tundralis::Gameplay {

void GunView::ReadFields(Engine::FieldReader& fields) {
    PropView::ReadFields(fields);
    fields.Reference("_tip", _tip);
    const int holder = fields.Int("_holder", static_cast<int>(CharacterGunHolder::OneHand));
    // The range check comes before the cast, so a stored 3 or -1 falls back to OneHand instead of
    // becoming an invalid enum value.
    _holder = holder >= 0 && holder <= 2 ? static_cast<CharacterGunHolder>(holder) : CharacterGunHolder::OneHand;
    _animationClips.ReadFields(fields.Child("_animationClips"));
    _vfxOnShoot = EnumField::Read(fields, "_vfxOnShoot", VisualEffectType::None);
    _staticVFXOnShoot = EnumField::Read(fields, "_staticVFXOnShoot", VisualEffectType::None);
}

void GunView::Setup(Engine::Transform* tip, VisualEffectType onShoot, VisualEffectType staticOnShoot,
                    CharacterGunHolder holder) {
    _tip = tip;
    _vfxOnShoot = onShoot;
    _staticVFXOnShoot = staticOnShoot;
    _holder = holder;
}

void GunView::PlayShootEffects(IVisualEffects* effects) {
    Engine::Transform* tip = _tip.Get();
    // Without a tip the gun's own transform serves both as the muzzle position and as the
    // transform the first effect is attached to.
    if (tip == nullptr) tip = GetTransform();
    const glm::vec3 muzzle = tip->GetPosition();
    // Derived from the instance id, so both effects of this gun carry the same owner number.
    const int owner = static_cast<int>(std::hash<std::uint64_t>()(GetInstanceId()));
    if (effects != nullptr && _vfxOnShoot != VisualEffectType::None)
        effects->Play(VisualEffectInfo(owner, _vfxOnShoot, muzzle, tip, true));
    if (effects != nullptr && _staticVFXOnShoot != VisualEffectType::None)
        effects->Play(VisualEffectInfo(owner, _staticVFXOnShoot, muzzle, nullptr, false));
    // Listeners get the gun's own position, not the muzzle's.
    GunShootVfxPlayedEvent.Raise(GetTransform()->GetPosition());
}

}  // namespace Tundralis::Gameplay
