#pragma once

#include <vector>

#include "platform/animation/AnimationEvent.h"
#include "platform/animation/AnimatorClipInfo.h"
#include "platform/core/ClassBase.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace Engine {
class Animator;
}

namespace KorvaneAudio {

class DynamicFootstepsProcessor;

// Plays the character's current footstep when its walk and run clips raise a
// footstep event, but only for events of the footsteps layer: an upper layer
// playing a clip of its own (or nothing) stays silent. Sits on the animator's
// object; without an authored processor it takes the nearest one above it.
class DynamicFootstepsAnimEventReceiver : public Engine::Component {
public:
    ENGINE_CLASS(DynamicFootstepsAnimEventReceiver, Component)
    static constexpr const char* MissingAnimatorError = " requires an Animator on the same object.";

    // The clip-event receivers by name (once per run).
    static void DeclareClipEventReceivers();
    void ReadFields(Engine::FieldReader& fields) override;

    void FootstepSound(const Engine::AnimationEvent& event) { PlayFootstep(event); }
    void FootstepLeft(const Engine::AnimationEvent& event) { PlayFootstep(event); }
    void FootstepRight(const Engine::AnimationEvent& event) { PlayFootstep(event); }

    // The first layer, from 0 upward, whose current or entered state plays the
    // event's clip; -1 for an event without a clip or one no layer plays.
    int LayerOf(const Engine::AnimationEvent& event);

    Engine::Ref<Engine::Animator> animator;
    int footstepsLayer = 0;
    Engine::Ref<DynamicFootstepsProcessor> dynamicFootstepsProcessor;

protected:
    void Awake() override;
    void Start() override;
    virtual void PlayFootstep(const Engine::AnimationEvent& event);

private:
    bool PlaysClip(int layer, const Engine::AnimationClip* clip);

    std::vector<Engine::AnimatorClipInfo> _clips;  // reused by every event
};

}  // namespace KorvaneAudio
