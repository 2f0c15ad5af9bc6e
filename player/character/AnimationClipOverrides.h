#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "platform/animation/AnimationClip.h"
#include "platform/animation/AnimatorOverrideController.h"

namespace Tundralis::Gameplay {

// The slots of an override controller as (controller clip, override) pairs,
// changed by the controller clip's name and applied together.
class AnimationClipOverrides {
public:
    using Clip = std::shared_ptr<const Engine::AnimationClip>;

    explicit AnimationClipOverrides(int capacity) { _pairs.reserve(static_cast<size_t>(capacity > 0 ? capacity : 0)); }

    // The first pair whose controller clip has this name (ordinal); nothing without one.
    void Set(std::string_view name, Clip clip);
    bool TryGetClip(std::string_view name, Clip& result) const;

    std::vector<Engine::AnimatorOverrideController::Override>& Pairs() { return _pairs; }
    const std::vector<Engine::AnimatorOverrideController::Override>& Pairs() const { return _pairs; }

private:
    std::vector<Engine::AnimatorOverrideController::Override> _pairs;
};

}  // namespace Tundralis::Gameplay
