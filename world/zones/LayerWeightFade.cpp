/*
 * Moves one animator layer's weight in a straight line over time, as a routine that takes one step
 * per resume.
 */
#include "world/zones/LayerWeightFade.h"

#include <algorithm>

#include "platform/animation/Animator.h"
#include "platform/core/Time.h"

namespace Tundralis::Gameplay {

Engine::Routine FadeLayerWeight(Engine::Ref<Engine::Animator> animator, int layer, float target, float fadeTime) {
    if (!animator) co_return;
    const float start = animator->GetLayerWeight(layer);
    float elapsed = 0.0f;
    while (elapsed < fadeTime) {
        elapsed += Engine::Time::DeltaTime();
        if (!animator) co_return;
        animator->SetLayerWeight(layer, start + (target - start) * std::clamp(elapsed / fadeTime, 0.0f, 1.0f));
        co_yield nullptr;
    }
    // A `fadeTime` of zero or less skips the loop, so the target is set at once and the division
    // never runs.
    if (animator) animator->SetLayerWeight(layer, target);
}

}  // namespace Tundralis::Gameplay
