/*
 * Once per frame reads the animator's layer 0 state and prints its short name when the full path
 * hash differs from the last one seen. The animator comes from the first CharacterAnimation in the
 * scene; while the reference is empty, Frame searches for one instead.
 */
#include "app/AvatarAnimationTopic.h"

#include <string>

#include "platform/animation/Animator.h"
#include "platform/core/Runtime.h"
#include "player/character/CharacterAnimation.h"

namespace Tundralis::Host {

namespace {
// While there is no avatar the scene is searched this seldom (in frames).
constexpr int kLookupInterval = 10;
}  // namespace

void AvatarAnimationTopic::Attach(Game&) {}

void AvatarAnimationTopic::Frame() {
    if (!_animator) {
        // Forgotten with the animator, so a new avatar that starts in the same state is printed
        // again.
        _lastState = 0;
        // The counter starts at 0, so the first frame searches at once; after a miss nine frames
        // return here and the tenth searches.
        if (--_framesUntilLookup > 0) return;
        _framesUntilLookup = kLookupInterval;
        const auto found = Engine::Runtime::Current().FindObjectsOfType<Gameplay::CharacterAnimation>();
        if (found.empty() || found.front()->GetAnimator() == nullptr) return;
        _animator = found.front()->GetAnimator();
    }
    const Engine::AnimatorStateInfo state = _animator->GetCurrentAnimatorStateInfo(0);
    if (state.fullPathHash == 0 || state.fullPathHash == _lastState) return;
    _lastState = state.fullPathHash;
    Print(std::string(Engine::Animator::HashName(state.shortNameHash)));
}

}  // namespace Tundralis::Host
