#pragma once

namespace Engine {

// The output configuration of the audio engine. Headless: stored and handed
// back; only a reset's side effect (every source stops) is real.
struct AudioConfiguration {
    int sampleRate = 48000;
    int dspBufferSize = 1024;
    int numRealVoices = 32;
    int numVirtualVoices = 512;
    friend bool operator==(const AudioConfiguration&, const AudioConfiguration&) = default;
};

// The engine's static form of the audio clock and output.
class AudioSettings {
public:
    // The current runtime's DSP time; 0 without a runtime.
    static double DspTime();

    static AudioConfiguration GetConfiguration();
    // Re-initialises the output: every playing (or paused) source of the
    // current runtime stops. False without a runtime.
    static bool Reset(const AudioConfiguration& configuration);
    // How many resets ran (for diagnostics and tests).
    static int ResetCount();
};

}  // namespace Engine
