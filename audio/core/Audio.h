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

// The static facade game code reaches the audio modules through. Each
// accessor yields nothing while no audio core is present; callers then skip
// the sound. Reading one may initialise its module.
class Audio {
public:
    static IAudioPlayback* Playback();
    static IAudioMixerControl* MixerControl();
    static IAudioResources* Resources();
    static IAmbientPresetPlayer* AmbientPresetPlayer();
    static IAmbienceSourcePlayer* AmbienceSourcePlayer();
    static IDynamicListener* Listener();
    static IMusicPlayer* MusicPlayer();
    static IFlyingCurrencySounds* FlyingCurrency();
    static IAudioPauseManager* PauseManager();
    static IStingerPlayer* StingerPlayer();
};

}  // namespace KorvaneAudio
