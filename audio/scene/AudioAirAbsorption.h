#pragma once

#include "audio/core/AudioModuleBase.h"
#include "audio/scene/IAudioAirAbsorption.h"

namespace KorvaneAudio {

// A stand-alone air-absorption module: the farther a source is from the
// playback listener, the lower its filter's cutoff, from the holder's max
// cutoff at the listener down to its min cutoff at MaxDistance and beyond.
// The audio core does not host it and the propagation processor does not use it.
class AudioAirAbsorption : public AudioModuleBase, public IAudioAirAbsorption {
public:
    ENGINE_CLASS(AudioAirAbsorption, AudioModuleBase)
    // Nothing without a source, a playback module, a filter holder beside the
    // source or an enabled filter.
    void UpdateAirAbsorptionForSource(Engine::AudioSource* source) override;

protected:
    void InitModule() override {}
};

}  // namespace KorvaneAudio
