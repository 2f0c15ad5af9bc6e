#pragma once

#include <memory>
#include <string>
#include <vector>

#include "player/character/AnimationClipOverrides.h"

namespace Tundralis::Gameplay {

// One clip slot and the clips that may fill it (enemies vary theirs with it).
class AnimationOverrideHandler {
public:
    AnimationOverrideHandler(std::string clipKey, std::vector<AnimationClipOverrides::Clip> clipsForState);

    // A clip picked uniformly at random; false without overrides or clips.
    bool RandomizeOverride(AnimationClipOverrides* overrides) const;
    void SetOverride(AnimationClipOverrides& overrides, AnimationClipOverrides::Clip clip) const;
    // The first clip named like the slot, when there is one.
    void RevertToDefault(AnimationClipOverrides& overrides) const;
    const std::string& StateClipKey() const { return _clipKey; }

private:
    std::string _clipKey;
    std::vector<AnimationClipOverrides::Clip> _clipsForState;
    AnimationClipOverrides::Clip _initialClip;
};

}  // namespace Tundralis::Gameplay
