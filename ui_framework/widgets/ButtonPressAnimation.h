#pragma once

#include <functional>

#include <glm/glm.hpp>

#include "platform/core/Object.h"
#include "platform/core/Transform.h"
#include "platform/tween/Tween.h"

namespace Brask::UICore {

// Shrinks a button's transform while it is held and brings it back, on
// scaled time; while the game is paused (time scale 0) it snaps instead.
class ButtonPressAnimation {
public:
    static constexpr float ResizeAnimationDuration = 0.2f;
    static constexpr glm::vec3 PressedButtonScale{0.9f, 0.9f, 0.9f};
    static constexpr glm::vec3 DefaultButtonScale{1.0f, 1.0f, 1.0f};

    explicit ButtonPressAnimation(Engine::Transform* resizingTransform) : _resizingTransform(resizingTransform) {}

    void PlayForward();
    // The callback runs when the scale is back (at once when paused); not
    // when the animation is killed first.
    void PlayBackwards(std::function<void()> callback);
    // Kills both tweens.
    void Reset();

private:
    Engine::Ref<Engine::Transform> _resizingTransform;
    Engine::Tween _forwardAnimation;
    Engine::Tween _backwardsAnimation;
};

}  // namespace Brask::UICore
