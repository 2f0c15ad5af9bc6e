#pragma once

namespace KorvaneAudio {

class IAudioPlayback;
class IAudioMixerControl;
class IAudioResources;
class IAmbientPresetPlayer;
class IAmbienceSourcePlayer;
class IDynamicListener;
class IMusicPlayer;
class IFlyingCurrencySounds;
class IAudioPauseManager;
class IStingerPlayer;

// The audio host's modules; each accessor initialises its module on first
// use and yields nothing when the host has no such module.
class IAudioCore {
public:
    virtual ~IAudioCore() = default;
    virtual IAudioPlayback* Playback() = 0;
    virtual IAudioMixerControl* MixerControl() = 0;
    virtual IAudioResources* Resources() = 0;
    virtual IAmbientPresetPlayer* AmbientPresetPlayer() = 0;
    virtual IAmbienceSourcePlayer* AmbienceSourcePlayer() = 0;
    virtual IDynamicListener* Listener() = 0;
    virtual IMusicPlayer* MusicPlayer() = 0;
    virtual IFlyingCurrencySounds* FlyingCurrency() = 0;
    virtual IAudioPauseManager* PauseManager() = 0;
    virtual IStingerPlayer* StingerPlayer() = 0;
};

}  // namespace KorvaneAudio
