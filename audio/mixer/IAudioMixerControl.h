#pragma once

namespace KorvaneAudio {

// The mixer module, reached as Audio::MixerControl(): the operations the
// audio core's development switch needs.
class IAudioMixerControl {
public:
    virtual ~IAudioMixerControl() = default;
    virtual void SetSoundVolume(float value) = 0;
    virtual void SetMusicVolume(float value) = 0;
    virtual void LoadingScreenEnd() = 0;
};

}  // namespace KorvaneAudio
