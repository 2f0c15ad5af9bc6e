#pragma once

#include "player/character/CharacterGunHolder.h"
#include "player/character/GunAnimationClips.h"
#include "platform/core/Event.h"

#include <glm/glm.hpp>

namespace Tundralis::Gameplay {

// What the avatar's visual rig uses of a gun's view (GunView implements it
// on the gun's template).
class IGunView {
public:
    virtual ~IGunView() = default;
    virtual CharacterGunHolder Holder() const = 0;
    virtual const GunAnimationClips& AnimationClips() const = 0;
    virtual bool IsShown() const = 0;
    virtual void Show(bool immediately, bool withSound) = 0;
    virtual void Hide(bool immediately, bool withSound) = 0;
    // The view's sound moments (shown or hidden with sound, each shot's
    // effect with the muzzle position); null while it raises none.
    virtual Engine::Event<>* ShownSoundEvent() { return nullptr; }
    virtual Engine::Event<>* HiddenSoundEvent() { return nullptr; }
    virtual Engine::Event<glm::vec3>* GunShootVfxPlayed() { return nullptr; }
};

}  // namespace Tundralis::Gameplay
