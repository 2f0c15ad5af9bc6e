/*
 * Plays effects for animation events and ties some of them to the object's enabled time or to the
 * animation state they began in. Such plays are recorded with their effect: OnDisable stops one
 * list, while Update compares the other with the present state each frame and stops what no longer
 * fits. Plays tied to a state go through a routine that waits for transitions to finish, so the
 * recorded state is the settled one. An Animator with a controller takes precedence over the
 * Animation component throughout.
 */
#include "audio/scene/AnimationSoundReceiver.h"

#include <algorithm>

#include "audio/core/Audio.h"
#include "audio/playback/IAudioPlayback.h"
#include "audio/playback/SoundEffect.h"
#include "audio/scene/AnimationSoundPairs.h"
#include "platform/animation/Animation.h"
#include "platform/animation/Animator.h"
#include "platform/core/FieldReader.h"
#include "platform/core/GameObject.h"
#include "platform/core/MethodRegistry.h"

namespace KorvaneAudio {

void AnimationSoundReceiver::DeclareClipEventReceivers() {
    auto& methods = Engine::MethodRegistry::Global();
    if (methods.Declared(typeid(AnimationSoundReceiver)) != nullptr) return;
    methods.Declare("PlaySfx", &AnimationSoundReceiver::PlaySfx);
    methods.Declare("PlaySfx3D", &AnimationSoundReceiver::PlaySfx3D);
    methods.Declare("PlaySfxStopOnDisable", &AnimationSoundReceiver::PlaySfxStopOnDisable);
    methods.Declare("PlaySfx3DStopOnDisable", &AnimationSoundReceiver::PlaySfx3DStopOnDisable);
    methods.Declare("PlaySfxStopOnClipChanged", &AnimationSoundReceiver::PlaySfxStopOnClipChanged);
    methods.Declare("PlaySfx3DStopOnClipChanged", &AnimationSoundReceiver::PlaySfx3DStopOnClipChanged);
    methods.Declare("PlaySound", &AnimationSoundReceiver::PlaySound);
    methods.Declare("PlaySound3D", &AnimationSoundReceiver::PlaySound3D);
    methods.Declare("FadeOutSfx", &AnimationSoundReceiver::FadeOutSfxEvent);
}

void AnimationSoundReceiver::ReadFields(Engine::FieldReader& fields) {
    fields.Reference("animator", animator);
    fields.Reference("animation", animation);
    ReadAnimationSoundPairs(fields, _sounds, animationSoundPairs);
    fadeStopTimeOnForceStop = fields.Float("fadeStopTimeOnForceStop", fadeStopTimeOnForceStop);
    animatorLayerIndex = fields.Int("animatorLayerIndex", animatorLayerIndex);
}

void AnimationSoundReceiver::OnEnable() {
    Engine::GameObject* object = GetGameObject();
    if (object == nullptr) return;
    // Authored references win; the object's own components fill just the gaps.
    if (animator.Get() == nullptr) animator = object->GetComponent<Engine::Animator>();
    if (animation.Get() == nullptr) animation = object->GetComponent<Engine::Animation>();
}

void AnimationSoundReceiver::OnDisable() {
    // Effects are stopped for this transform as owner, the same one Play passes. An effect that no
    // longer exists yields null and is skipped.
    for (const SoundState& record : _stopOnDisable)
        if (SoundEffect* effect = record.Effect.Get()) effect->Stop(fadeStopTimeOnForceStop, GetTransform());
    _stopOnDisable.clear();
}

// ---- The animation ----------------------------------------------------------

int AnimationSoundReceiver::Layer() const {
    const Engine::Animator* playing = animator.Get();
    // Kept at 0 or above because std::clamp is undefined when its upper bound is below its lower
    // one. With three layers an authored index of 5 becomes 2; without an animator the result is
    // 0.
    const int last = playing != nullptr ? std::max(playing->GetLayerCount() - 1, 0) : 0;
    return std::clamp(animatorLayerIndex, 0, last);
}

bool AnimationSoundReceiver::HasController() const {
    const Engine::Animator* playing = animator.Get();
    return playing != nullptr && playing->GetRuntimeAnimatorController() != nullptr;
}

bool AnimationSoundReceiver::HasAnimation() const {
    const Engine::Animation* clips = animation.Get();
    return HasController() || (clips != nullptr && !clips->Clips().empty());
}

bool AnimationSoundReceiver::InTransition() const { return HasController() && animator->IsInTransition(Layer()); }

// SameState repeats these cases without building an id, so a change to how a state is identified
// must be made in both.
AnimationSoundReceiver::StateId AnimationSoundReceiver::CurrentStateId() const {
    StateId id;
    if (HasController()) {
        id.fromAnimator = true;
        id.stateHash = animator->GetCurrentAnimatorStateInfo(Layer()).shortNameHash;
    } else if (const Engine::Animation* clips = animation.Get(); clips != nullptr && clips->IsPlaying()) {
        id.clipName = clips->CurrentClipName();
    }
    return id;
}

bool AnimationSoundReceiver::SameState(const StateId& started) const {
    // Compared in place: the frame's check builds no text.
    if (HasController())
        return started.fromAnimator && started.stateHash == animator->GetCurrentAnimatorStateInfo(Layer()).shortNameHash;
    const Engine::Animation* clips = animation.Get();
    // Nothing playing matches just a record that was itself taken with nothing playing. A record
    // from the other kind of animation never matches, so gaining or losing a controller counts as
    // a change.
    if (clips == nullptr || !clips->IsPlaying()) return !started.fromAnimator && started.clipName.empty();
    return !started.fromAnimator && started.clipName == clips->CurrentClipName();
}

bool AnimationSoundReceiver::ClipEnded() const {
    if (HasController()) {
        const Engine::AnimatorStateInfo state = animator->GetCurrentAnimatorStateInfo(Layer());
        // A normalized time of 1 is one full pass: a one-shot state of 0.5 seconds reads 1.2 after
        // 0.6 seconds. A looping state goes past 1 as well, so it must be excluded.
        return !state.loop && state.normalizedTime >= 1.0f;
    }
    const Engine::Animation* clips = animation.Get();
    return clips == nullptr || !clips->IsPlaying();
}

// ---- Plays ------------------------------------------------------------------

void AnimationSoundReceiver::Play(SoundEffect* effect, SoundModeTypeId mode) {
    if (effect == nullptr) return;
    if (mode == SoundModeTypeId::ThreeDimensional) effect->Play3D(GetTransform(), GetTransform());
    else effect->Play2D({}, GetTransform());
}

void AnimationSoundReceiver::PlayStopOnDisable(SoundEffect* effect, SoundModeTypeId mode) {
    Play(effect, mode);
    // A null effect plays nothing but is still recorded; OnDisable passes over it.
    _stopOnDisable.push_back(SoundState{effect, CurrentStateId()});
}

void AnimationSoundReceiver::PlaySfxStopOnClipChanged(SoundEffect* effect) {
    if (IsActiveAndEnabled()) StartRoutine(PlayWhenSettled(effect, SoundModeTypeId::TwoDimensional));
}

void AnimationSoundReceiver::PlaySfx3DStopOnClipChanged(SoundEffect* effect) {
    if (IsActiveAndEnabled()) StartRoutine(PlayWhenSettled(effect, SoundModeTypeId::ThreeDimensional));
}

// The effect is held as a reference by value because the routine outlives the event call, and the
// effect may be destroyed during the wait.
Engine::Routine AnimationSoundReceiver::PlayWhenSettled(Engine::Ref<SoundEffect> effect, SoundModeTypeId mode) {
    if (!HasAnimation()) co_return;
    // The first yield lets a frame pass before transitions are checked. After the wait, one more
    // yield follows, and the check below catches a transition that began in that frame.
    co_yield nullptr;
    while (InTransition()) co_yield nullptr;
    co_yield nullptr;
    SoundEffect* sound = effect.Get();
    if (InTransition() || !HasAnimation()) {
        // Only this object's voices of the effect: other owners playing it are not ours to cut.
        if (sound != nullptr) sound->Stop(fadeStopTimeOnForceStop, GetTransform());
        co_return;
    }
    if (sound == nullptr) co_return;
    Play(sound, mode);
    // Recorded now and not when the event fired: a state taken before the transition would differ
    // on the next Update and cut the sound at once.
    _stopOnClipChanged.push_back(SoundState{effect, CurrentStateId()});
}

void AnimationSoundReceiver::PlaySound(std::string argument) {
    // A text without an entry hands on null, and no warning is logged.
    if (!argument.empty()) PlaySfx(FindAnimationSound(animationSoundPairs, argument));
}

void AnimationSoundReceiver::PlaySound3D(std::string argument) {
    if (!argument.empty()) PlaySfx3D(FindAnimationSound(animationSoundPairs, argument));
}

void AnimationSoundReceiver::FadeOutSfx(SoundEffect* effect, float time) {
    IAudioPlayback* playback = Audio::Playback();
    // Reaches voices by effect and owner, so it works without a record, and a record of the same
    // effect stays in its list.
    if (effect != nullptr && playback != nullptr) playback->FadeoutStopAllEffectForOwner(effect, GetTransform(), time);
}

void AnimationSoundReceiver::FadeOutSfxEvent(const Engine::AnimationEvent& event) {
    FadeOutSfx(dynamic_cast<SoundEffect*>(event.objectReferenceParameter), event.floatParameter);
}

// ---- Each frame -------------------------------------------------------------

void AnimationSoundReceiver::Update() {
    // While there is no animation to compare with, the records are kept and nothing is stopped.
    if (_stopOnClipChanged.empty() || !HasAnimation()) return;
    // Asked once, since the answer is the same for every record: an ended clip stops them all,
    // even those whose state still matches.
    const bool ended = ClipEnded();
    // Runs from the back so that an erase shifts just the entries already visited. For three
    // records i is 2, 1, 0; the test comes before the decrement, so the unsigned index ends the
    // loop without being used after it wraps.
    for (size_t i = _stopOnClipChanged.size(); i-- > 0;) {
        SoundState& record = _stopOnClipChanged[i];
        SoundEffect* effect = record.Effect.Get();
        if (effect != nullptr && !ended && SameState(record.StateIdWhenStarted)) continue;
        // A record whose effect is gone has nothing to stop and is just dropped.
        if (effect != nullptr) effect->Stop(fadeStopTimeOnForceStop, GetTransform());
        _stopOnClipChanged.erase(_stopOnClipChanged.begin() + static_cast<std::ptrdiff_t>(i));
    }
}

}  // namespace KorvaneAudio
