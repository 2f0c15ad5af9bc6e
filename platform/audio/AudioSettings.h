#pragma once

namespace Engine {

// The engine's static form of the audio clock.
class AudioSettings {
public:
    // The current runtime's DSP time; 0 without a runtime.
    static double DspTime();
};

}  // namespace Engine
