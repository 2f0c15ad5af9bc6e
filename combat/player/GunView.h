#pragma once

#include <glm/vec3.hpp>

#include "items/catalogue/IVisualEffects.h"
#include "platform/core/ClassBase.h"
#include "platform/core/Event.h"
#include "platform/core/Object.h"
#include "player/character/IGunView.h"
#include "world/scene/PropView.h"

namespace Engine {
class Transform;
}

namespace Tundralis::Gameplay {

// A gun in the avatar's hands: how it is held, its clip set, and the muzzle
// effects of each shot at the barrel tip. The gun's sound plays on
// `GunShootVfxPlayed`. Fields: `_tip`, `_holder`, `_animationClips`,
// `_vfxOnShoot`, `_staticVFXOnShoot` (and the shown / hidden animations).
class GunView : public PropView, public IGunView {
public:
    ENGINE_CLASS(GunView, PropView)

    void ReadFields(Engine::FieldReader& fields) override;
    void Setup(Engine::Transform* tip, VisualEffectType onShoot, VisualEffectType staticOnShoot,
               CharacterGunHolder holder = CharacterGunHolder::TwoHandsHip);

    Engine::Transform* BarrelTip() const { return _tip.Get(); }
    CharacterGunHolder Holder() const override { return _holder; }
    const GunAnimationClips& AnimationClips() const override { return _animationClips; }
    VisualEffectType VFXOnShoot() const { return _vfxOnShoot; }
    VisualEffectType StaticVFXOnShoot() const { return _staticVFXOnShoot; }

    // The muzzle flash follows the tip; the static effect stays where the shot
    // was fired. Without effects only the shot's event is raised.
    void PlayShootEffects(IVisualEffects* effects);

    Engine::Event<glm::vec3> GunShootVfxPlayedEvent;

    // IGunView
    bool IsShown() const override { return PropView::IsShown(); }
    void Show(bool immediately, bool withSound) override { PropView::Show(immediately, withSound); }
    void Hide(bool immediately, bool withSound) override { PropView::Hide(immediately, withSound); }
    Engine::Event<>* ShownSoundEvent() override { return &(PropView::ShownSoundEvent); }
    Engine::Event<>* HiddenSoundEvent() override { return &(PropView::HiddenSoundEvent); }
    Engine::Event<glm::vec3>* GunShootVfxPlayed() override { return &GunShootVfxPlayedEvent; }

private:
    Engine::Ref<Engine::Transform> _tip;
    CharacterGunHolder _holder = CharacterGunHolder::OneHand;
    GunAnimationClips _animationClips;
    VisualEffectType _vfxOnShoot = VisualEffectType::None;
    VisualEffectType _staticVFXOnShoot = VisualEffectType::None;
};

}  // namespace Tundralis::Gameplay
