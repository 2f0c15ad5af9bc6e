#pragma once

#include "platform/audio/AudioSource.h"
#include "platform/core/Object.h"
#include "platform/tween/Tween.h"

namespace Engine {
class AudioClip;
class AudioMixerGroup;
class GameObject;
}  // namespace Engine

namespace KorvaneAudio {

// One bank slot of the music player: a looping 2D source on its own child
// object, inactive until used. Every operation does nothing once the source
// is gone.
class SubStateTrack {
public:
    explicit SubStateTrack(Engine::AudioSource* source) : _src(source) {}

    void Prepare(Engine::AudioClip* clip, Engine::AudioMixerGroup* group, float initVol);
    void PlayScheduled(double dsp);
    void FadeTo(float target, float duration);
    void SetVolumeImmediate(float volume);
    void Activate();
    void Deactivate();
    void RebindOutputIfActive(Engine::AudioMixerGroup* fallback);
    void Dispose();

    Engine::AudioSource* Source() const { return _src.Get(); }

private:
    Engine::Ref<Engine::AudioSource> _src;
    Engine::Tween _volTween;
};

}  // namespace KorvaneAudio
