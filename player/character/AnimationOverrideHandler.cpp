/*
 * Varies the clip in one slot of an override set: every change is written into the
 * AnimationClipOverrides passed in, under the slot's key, while the handler itself stays unchanged
 * after construction.
 */
#include "player/character/AnimationOverrideHandler.h"

#include "platform/animation/AnimationClip.h"

#include "platform/core/Random.h"

namespace Tundralis::Gameplay {

AnimationOverrideHandler::AnimationOverrideHandler(std::string clipKey, std::vector<AnimationClipOverrides::Clip> clipsForState)
    : _clipKey(std::move(clipKey)), _clipsForState(std::move(clipsForState)) {
    // Null entries are skipped and the first match wins; with no match _initialClip stays empty
    // and RevertToDefault leaves the slot as it is.
    for (const auto& clip : _clipsForState)
        if (clip && clip->GetName() == _clipKey) {
            _initialClip = clip;
            break;
        }
}

bool AnimationOverrideHandler::RandomizeOverride(AnimationClipOverrides* overrides) const {
    if (overrides == nullptr || _clipsForState.empty()) return false;
    const int index = Engine::Random::Range(0, static_cast<int>(_clipsForState.size()));
    overrides->Set(_clipKey, _clipsForState[static_cast<size_t>(index)]);
    return true;
}

void AnimationOverrideHandler::SetOverride(AnimationClipOverrides& overrides, AnimationClipOverrides::Clip clip) const {
    overrides.Set(_clipKey, std::move(clip));
}

void AnimationOverrideHandler::RevertToDefault(AnimationClipOverrides& overrides) const {
    if (_initialClip) overrides.Set(_clipKey, _initialClip);
}

}  // namespace Tundralis::Gameplay
