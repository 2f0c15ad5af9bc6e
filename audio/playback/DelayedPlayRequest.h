#pragma once

#include "audio/playback/SoundPlayRequest.h"

namespace KorvaneAudio {

// A voice whose source was scheduled to start later; its limits are checked
// when the delay ends.
struct DelayedPlayRequest {
    int VoiceId = 0;
    SoundPlayRequest PlayRequest;
    float Delay = 0.0f;
    float FadeInDuration = 0.0f;
};

}  // namespace KorvaneAudio
