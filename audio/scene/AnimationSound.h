#pragma once

#include <string>
#include <unordered_map>

#include "audio/game/AuthoredSounds.h"
#include "audio/scene/AnimationSoundPairs.h"
#include "platform/animation/AnimationEvent.h"
#include "platform/core/ClassBase.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace KorvaneAudio {

class SoundEffect;

// Sounds an animation names in its clip events: an effect played 2D or 3D on
// the object, or an effect looked up by the event's text in
// `animationSoundPairs` ([{"argument": text, "effect": address}]). Every play
// is owned by the component's transform.
class AnimationSound : public Engine::Component {
public:
    ENGINE_CLASS(AnimationSound, Component)
    static constexpr const char* MissingArgumentWarning = "No sound effect found for argument: ";

    // The clip-event receivers by name (once per run).
    static void DeclareClipEventReceivers();
    void ReadFields(Engine::FieldReader& fields) override;

    void Sfx(SoundEffect* effect);
    void Sfx3D(SoundEffect* effect);
    // An empty argument or one without an entry does nothing.
    void PlaySound(std::string argument);
    // The same, with a warning for an argument without an entry.
    void PlaySound3D(std::string argument);
    // Fade-stops this component's voices of the effect.
    void FadeOutSfx(SoundEffect* effect, float time);
    // The clip event's form: its object is the effect, its float the time.
    void FadeOutSfxEvent(const Engine::AnimationEvent& event);

    AnimationSoundPairs animationSoundPairs;

private:
    AuthoredSounds _sounds;
};

// The horse's animation-event listener: it has no sounds of its own.
class HorseAnimationEventsListener : public Engine::Component {
public:
    ENGINE_CLASS(HorseAnimationEventsListener, Component)
};

}  // namespace KorvaneAudio
