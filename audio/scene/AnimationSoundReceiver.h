#pragma once

#include <string>
#include <vector>

#include "audio/game/AuthoredSounds.h"
#include "audio/scene/AnimationSoundPairs.h"
#include "platform/animation/AnimationEvent.h"
#include "platform/async/RoutineHost.h"
#include "platform/core/ClassBase.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace Engine {
class Animation;
class Animator;
}  // namespace Engine

namespace KorvaneAudio {

class SoundEffect;

// Sounds an animated object's clips raise, owned by its transform: plain
// plays, plays stopped when the component is disabled, and plays stopped
// when the animation leaves the state they started in (or its clip ends).
// The animation is the object's animator (on `animatorLayerIndex`), else its
// older clip player. Texts name effects through `animationSoundPairs`
// ([{"argument": text, "effect": address}]).
class AnimationSoundReceiver : public Engine::Component, public Engine::RoutineHost<AnimationSoundReceiver> {
public:
    ENGINE_CLASS(AnimationSoundReceiver, Component)
    enum class SoundModeTypeId { TwoDimensional = 0, ThreeDimensional = 1 };

    // Where a sound started: the animator state's short-name hash, or the
    // name of the clip the older clip player was playing.
    struct StateId {
        bool fromAnimator = false;
        int stateHash = 0;
        std::string clipName;
        bool operator==(const StateId&) const = default;
    };
    struct SoundState {
        Engine::Ref<SoundEffect> Effect;
        StateId StateIdWhenStarted;
    };

    // The clip-event receivers by name (once per run).
    static void DeclareClipEventReceivers();
    void ReadFields(Engine::FieldReader& fields) override;

    void PlaySfx(SoundEffect* effect) { Play(effect, SoundModeTypeId::TwoDimensional); }
    void PlaySfx3D(SoundEffect* effect) { Play(effect, SoundModeTypeId::ThreeDimensional); }
    void PlaySfxStopOnDisable(SoundEffect* effect) { PlayStopOnDisable(effect, SoundModeTypeId::TwoDimensional); }
    void PlaySfx3DStopOnDisable(SoundEffect* effect) { PlayStopOnDisable(effect, SoundModeTypeId::ThreeDimensional); }
    void PlaySfxStopOnClipChanged(SoundEffect* effect);
    void PlaySfx3DStopOnClipChanged(SoundEffect* effect);
    // An empty text or one without an entry does nothing.
    void PlaySound(std::string argument);
    void PlaySound3D(std::string argument);
    void FadeOutSfx(SoundEffect* effect, float time);
    // The clip event's form: its object is the effect, its float the time.
    void FadeOutSfxEvent(const Engine::AnimationEvent& event);

    // The animation's state on the layer now (empty without an animation).
    StateId CurrentStateId() const;
    const std::vector<SoundState>& StopOnDisableSounds() const { return _stopOnDisable; }
    const std::vector<SoundState>& StopOnClipChangedSounds() const { return _stopOnClipChanged; }

    Engine::Ref<Engine::Animator> animator;
    Engine::Ref<Engine::Animation> animation;
    AnimationSoundPairs animationSoundPairs;
    float fadeStopTimeOnForceStop = 0.3f;
    int animatorLayerIndex = 0;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void Play(SoundEffect* effect, SoundModeTypeId mode);
    void PlayStopOnDisable(SoundEffect* effect, SoundModeTypeId mode);
    Engine::Routine PlayWhenSettled(Engine::Ref<SoundEffect> effect, SoundModeTypeId mode);
    int Layer() const;
    bool HasController() const;
    bool HasAnimation() const;
    bool InTransition() const;
    bool ClipEnded() const;
    bool SameState(const StateId& started) const;

    std::vector<SoundState> _stopOnDisable;
    std::vector<SoundState> _stopOnClipChanged;
    AuthoredSounds _sounds;
};

}  // namespace KorvaneAudio
