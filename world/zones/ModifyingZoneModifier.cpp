/*
 * Finds the avatar's animator for the derived modifiers through the context they were given.
 */
#include "world/zones/ModifyingZoneModifier.h"

#include "player/character/Character.h"
#include "player/character/CharacterAnimation.h"

namespace Tundralis::Gameplay {

Engine::Animator* ModifyingZoneModifier::CharacterAnimator() const {
    if (Context.Avatar == nullptr) return nullptr;
    // A null animation and one of another class both cast to null.
    auto* animation = dynamic_cast<CharacterAnimation*>(Context.Avatar->Animation());
    return animation != nullptr ? animation->GetAnimator() : nullptr;
}

}  // namespace Tundralis::Gameplay
