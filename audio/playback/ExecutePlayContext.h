#pragma once

#include "audio/playback/SoundPlayRequest.h"

namespace Engine {
class AudioSource;
}

namespace KorvaneAudio {

class AudioSourcePool;

// One immediate play on its way to becoming a voice.
struct ExecutePlayContext {
    SoundPlayRequest Request;
    Engine::AudioSource* Source = nullptr;
    AudioSourcePool* Pool = nullptr;  // where the source came from
    bool ReservedConcurrencySlot = false;
};

}  // namespace KorvaneAudio
