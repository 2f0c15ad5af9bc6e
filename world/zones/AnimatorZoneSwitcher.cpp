/*
 * Trigger enter and exit each find the player's animator and start a fade of one layer's weight,
 * to 1 or to 0, through StartLayerFade.
 */
#include "world/zones/AnimatorZoneSwitcher.h"

#include "platform/animation/Animator.h"
#include "platform/core/FieldReader.h"
#include "platform/core/GameObject.h"
#include "platform/physics/Collider.h"
#include "world/zones/LayerWeightFade.h"
#include "world/zones/PlayerAnimationHandler.h"

namespace Tundralis::Gameplay {

void AnimatorZoneSwitcher::ReadFields(Engine::FieldReader& fields) {
    layerIndex = fields.Int("layerIndex", layerIndex);
    fadeTime = fields.Float("fadeTime", fadeTime);
}

void AnimatorZoneSwitcher::OnTriggerEnter(Engine::Collider& other) {
    // The search goes up the parents, so the collider may sit on a child of the handler's object;
    // colliders without a handler are ignored.
    auto* handler = other.GetGameObject()->GetComponentInParent<PlayerAnimationHandler>(true);
    if (handler != nullptr && handler->GetAnimator() != nullptr) StartLayerFade(*handler->GetAnimator(), 1.0f);
}

void AnimatorZoneSwitcher::OnTriggerExit(Engine::Collider& other) {
    auto* handler = other.GetGameObject()->GetComponentInParent<PlayerAnimationHandler>(true);
    if (handler != nullptr && handler->GetAnimator() != nullptr) StartLayerFade(*handler->GetAnimator(), 0.0f);
}

void AnimatorZoneSwitcher::StartLayerFade(Engine::Animator& animator, float targetWeight) {
    // Leaving during the fade-in must end it first, or two routines would pull the same layer
    // towards different weights.
    StopRoutine(_fadeRoutine);
    _fadeRoutine = StartRoutine(FadeLayerWeight(Engine::Ref<Engine::Animator>(&animator), layerIndex, targetWeight, fadeTime));
}

}  // namespace Tundralis::Gameplay
