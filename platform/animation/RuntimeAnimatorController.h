#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Engine {

class AnimationClip;
class AnimatorController;

// What an animator plays: a controller, or an override controller that
// swaps some of its clips.
class RuntimeAnimatorController {
public:
    virtual ~RuntimeAnimatorController() = default;

    virtual const std::string& GetName() const = 0;
    // The state machine behind it.
    virtual const AnimatorController& Controller() const = 0;
    // The clip to play for the controller's clip number `index`.
    virtual const AnimationClip* ResolveClip(int index) const = 0;
    // Moves whenever a clip it resolves may have changed (an override set):
    // what was worked out from its clips holds while it stays.
    virtual std::uint64_t ClipsVersion() const { return 0; }
    // The controller's own clips (each once, in first-use order).
    const std::vector<std::shared_ptr<const AnimationClip>>& GetAnimationClips() const;
    // Moves whenever a clip any controller resolves may have changed: clips
    // resolved ahead hold while it stays (asked without a virtual call).
    static std::uint64_t ClipsEpoch() { return _clipsEpoch; }

protected:
    static void ClipsChanged() { ++_clipsEpoch; }

private:
    static inline std::uint64_t _clipsEpoch = 0;
};

}  // namespace Engine
