#pragma once

#include "platform/audio/AudioClip.h"
#include "platform/core/Object.h"

namespace KorvaneAudio {

// What one source was doing when the audio paused.
struct AudioSourceState {
    Engine::Ref<Engine::AudioClip> Clip;
    float Time = 0.0f;
    int TimeSamples = 0;
    bool Loop = false;
    float Volume = 1.0f;
    float Pitch = 1.0f;
    bool IsPlaying = false;
};

}  // namespace KorvaneAudio
