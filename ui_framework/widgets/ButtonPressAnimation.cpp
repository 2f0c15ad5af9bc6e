/*
 * Tweens a transform to the pressed scale and back to the default one, or sets the scale directly
 * when time stands still. Both directions change the same scale, so each play kills both tweens
 * before it does anything else. The transform may be missing, and a release still runs its
 * callback then.
 */
#include "ui_framework/widgets/ButtonPressAnimation.h"

#include <utility>

#include "platform/core/Time.h"
#include "platform/tween/TransformTweens.h"

namespace Brask::UICore {

void ButtonPressAnimation::Reset() {
    _forwardAnimation.Kill();
    _backwardsAnimation.Kill();
}

void ButtonPressAnimation::PlayForward() {
    Reset();
    Engine::Transform* transform = _resizingTransform.Get();
    if (transform == nullptr) return;
    // A scaled tween would never move while paused.
    if (Engine::Time::TimeScale() == 0.0f) {
        // Leaves no tween behind, so the next Reset has no running press to stop.
        transform->SetLocalScale(PressedButtonScale);
        return;
    }
    _forwardAnimation = Engine::TransformTweens::Scale(*transform, PressedButtonScale, ResizeAnimationDuration)
                            .SetEase(Engine::Ease::OutBack);
}

// Starts from whatever scale a cut-short press had reached, and takes the full 0.2 seconds however
// small the way back is.
void ButtonPressAnimation::PlayBackwards(std::function<void()> callback) {
    Reset();
    Engine::Transform* transform = _resizingTransform.Get();
    if (transform == nullptr) {
        // Nothing left to scale: the release is over.
        if (callback) callback();
        return;
    }
    if (Engine::Time::TimeScale() == 0.0f) {
        transform->SetLocalScale(DefaultButtonScale);
        // No tween is made on this path, so nothing else would run the callback.
        if (callback) callback();
        return;
    }
    _backwardsAnimation = Engine::TransformTweens::Scale(*transform, DefaultButtonScale, ResizeAnimationDuration)
                              .SetEase(Engine::Ease::OutBack)
                              .OnComplete([callback = std::move(callback)] {
                                  if (callback) callback();
                              });
}

}  // namespace Brask::UICore
