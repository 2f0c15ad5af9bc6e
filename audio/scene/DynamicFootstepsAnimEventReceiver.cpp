/*
 * Turns named clip events into footsteps. DeclareClipEventReceivers publishes the handlers by
 * name, and Awake and Start fill in animator and processor references that were left empty. Each
 * event then goes through LayerOf, and PlayFootstep asks the processor for a sound only if the
 * layer found is the footsteps layer. Left, right and plain events all end in the same call.
 */
#include "audio/scene/DynamicFootstepsAnimEventReceiver.h"

#include <string>

#include "audio/scene/DynamicFootstepsProcessor.h"
#include "platform/animation/Animator.h"
#include "platform/core/FieldReader.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/MethodRegistry.h"

namespace KorvaneAudio {

void DynamicFootstepsAnimEventReceiver::DeclareClipEventReceivers() {
    auto& methods = Engine::MethodRegistry::Global();
    // The registry is global, so a further call stops here instead of declaring the names again.
    if (methods.Declared(typeid(DynamicFootstepsAnimEventReceiver)) != nullptr) return;
    methods.Declare("FootstepSound", &DynamicFootstepsAnimEventReceiver::FootstepSound);
    methods.Declare("FootstepLeft", &DynamicFootstepsAnimEventReceiver::FootstepLeft);
    methods.Declare("FootstepRight", &DynamicFootstepsAnimEventReceiver::FootstepRight);
}

void DynamicFootstepsAnimEventReceiver::ReadFields(Engine::FieldReader& fields) {
    fields.Reference("animator", animator);
    footstepsLayer = fields.Int("footstepsLayer", footstepsLayer);
    fields.Reference("dynamicFootstepsProcessor", dynamicFootstepsProcessor);
}

void DynamicFootstepsAnimEventReceiver::Awake() {
    if (animator.Get() == nullptr)
        if (Engine::GameObject* object = GetGameObject()) animator = object->GetComponent<Engine::Animator>();
    // This is only logged and the component lives on: without an animator LayerOf gives -1, so its
    // events stay silent.
    if (animator.Get() == nullptr) {
        const Engine::GameObject* object = GetGameObject();
        Engine::Log::Error(std::string("DynamicFootstepsAnimEventReceiver on '") +
                               (object != nullptr ? object->GetPath() : std::string()) + "'" + MissingAnimatorError,
                           this);
    }
}

void DynamicFootstepsAnimEventReceiver::Start() {
    // The character's processor sits on its root, above the animated model.
    if (dynamicFootstepsProcessor.Get() == nullptr)
        if (Engine::GameObject* object = GetGameObject())
            dynamicFootstepsProcessor = object->GetComponentInParent<DynamicFootstepsProcessor>();
}

// The animator must not be null, which LayerOf checks. During a cross-fade the clip may belong to
// the state being left or the one being entered, so both are searched. Both queries write into
// _clips, so the first list has to be searched before the second is requested.
bool DynamicFootstepsAnimEventReceiver::PlaysClip(int layer, const Engine::AnimationClip* clip) {
    Engine::Animator* playing = animator.Get();
    playing->GetCurrentAnimatorClipInfo(layer, _clips);
    for (const Engine::AnimatorClipInfo& info : _clips)
        if (info.clip == clip) return true;
    playing->GetNextAnimatorClipInfo(layer, _clips);
    for (const Engine::AnimatorClipInfo& info : _clips)
        if (info.clip == clip) return true;
    return false;
}

int DynamicFootstepsAnimEventReceiver::LayerOf(const Engine::AnimationEvent& event) {
    const Engine::AnimationClip* clip = event.animatorClipInfo.clip;
    Engine::Animator* playing = animator.Get();
    if (clip == nullptr || playing == nullptr) return -1;
    // The lowest layer wins: if layers 0 and 1 both play the clip the result is 0, and with
    // footstepsLayer at 1 the event is silent.
    for (int layer = 0; layer < playing->GetLayerCount(); ++layer)
        if (PlaysClip(layer, clip)) return layer;
    return -1;
}

void DynamicFootstepsAnimEventReceiver::PlayFootstep(const Engine::AnimationEvent& event) {
    DynamicFootstepsProcessor* processor = dynamicFootstepsProcessor.Get();
    const int layer = LayerOf(event);
    // The negative test stands on its own so that a footstepsLayer authored as -1 cannot match an
    // event that no layer plays.
    if (processor == nullptr || layer < 0 || layer != footstepsLayer) return;
    processor->PlayCurrentFootstep();
}

}  // namespace KorvaneAudio
