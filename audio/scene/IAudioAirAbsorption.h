#pragma once

namespace Engine {
class AudioSource;
}

namespace KorvaneAudio {

// Air absorption for one source from its own filter holder.
class IAudioAirAbsorption {
public:
    virtual ~IAudioAirAbsorption() = default;
    virtual void UpdateAirAbsorptionForSource(Engine::AudioSource* source) = 0;
};

}  // namespace KorvaneAudio
