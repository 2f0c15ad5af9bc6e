#pragma once

#include "platform/async/RoutineHandle.h"
#include "platform/async/RoutineHost.h"
#include "platform/core/ClassBase.h"
#include "platform/core/Component.h"
#include "platform/physics/ITriggerListener.h"

namespace Engine {
class Animator;
}

namespace Tundralis::Gameplay {

// Fades one layer of the player's animator in while the player is inside
// the trigger and out when it leaves.
class AnimatorZoneSwitcher : public Engine::Component,
                             public Engine::ITriggerListener,
                             public Engine::RoutineHost<AnimatorZoneSwitcher> {
public:
    ENGINE_CLASS(AnimatorZoneSwitcher, Component)

    void OnTriggerEnter(Engine::Collider& other) override;
    void OnTriggerExit(Engine::Collider& other) override;
    void StartLayerFade(Engine::Animator& animator, float targetWeight);

    void SetLayer(int index, float fade) {
        layerIndex = index;
        fadeTime = fade;
    }
    // `layerIndex`, `fadeTime`.
    void ReadFields(Engine::FieldReader& fields) override;

private:
    int layerIndex = 1;
    float fadeTime = 0.2f;
    Engine::RoutineHandle _fadeRoutine;
};

}  // namespace Tundralis::Gameplay
