/*
 * Turns animation clip events into sound calls. Events reach the receivers by declared name; those
 * that carry text look up their effect in the authored pairs and pass it to Sfx or Sfx3D, which
 * play it with this transform as owner, the key by which FadeOutSfx finds the voices again.
 */
#include "audio/scene/AnimationSound.h"

#include "audio/core/Audio.h"
#include "audio/playback/IAudioPlayback.h"
#include "audio/playback/SoundEffect.h"
#include "platform/core/FieldReader.h"
#include "platform/core/Log.h"
#include "platform/core/MethodRegistry.h"

namespace KorvaneAudio {

void AnimationSound::DeclareClipEventReceivers() {
    auto& methods = Engine::MethodRegistry::Global();
    // A second call would declare the same names again, so it stops here.
    if (methods.Declared(typeid(AnimationSound)) != nullptr) return;
    methods.Declare("Sfx", &AnimationSound::Sfx);
    methods.Declare("Sfx3D", &AnimationSound::Sfx3D);
    methods.Declare("PlaySound", &AnimationSound::PlaySound);
    methods.Declare("PlaySound3D", &AnimationSound::PlaySound3D);
    // The event form is registered because a fade needs two values, the effect and the time, from
    // one event.
    methods.Declare("FadeOutSfx", &AnimationSound::FadeOutSfxEvent);
}

void AnimationSound::ReadFields(Engine::FieldReader& fields) {
    ReadAnimationSoundPairs(fields, _sounds, animationSoundPairs);
}

void AnimationSound::Sfx(SoundEffect* effect) {
    if (effect != nullptr) effect->Play2D({}, GetTransform());
}

void AnimationSound::Sfx3D(SoundEffect* effect) {
    if (effect != nullptr) effect->Play3D(GetTransform(), GetTransform());
}

void AnimationSound::PlaySound(std::string argument) {
    if (argument.empty()) return;
    Sfx(FindAnimationSound(animationSoundPairs, argument));
}

void AnimationSound::PlaySound3D(std::string argument) {
    if (argument.empty()) return;
    // Tested apart from the lookup, which returns null both for a missing entry and for an entry
    // whose effect is null; just the first earns the warning.
    if (!animationSoundPairs.contains(argument)) {
        Engine::Log::Warning(std::string(MissingArgumentWarning) + argument, this);
        return;
    }
    Sfx3D(FindAnimationSound(animationSoundPairs, argument));
}

void AnimationSound::FadeOutSfx(SoundEffect* effect, float time) {
    IAudioPlayback* playback = Audio::Playback();
    if (effect != nullptr && playback != nullptr) playback->FadeoutStopAllEffectForOwner(effect, GetTransform(), time);
}

void AnimationSound::FadeOutSfxEvent(const Engine::AnimationEvent& event) {
    // An object that is null or of another type casts to null, which FadeOutSfx ignores.
    FadeOutSfx(dynamic_cast<SoundEffect*>(event.objectReferenceParameter), event.floatParameter);
}

}  // namespace KorvaneAudio
