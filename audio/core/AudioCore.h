#pragma once

#include "audio/core/AudioSingleton.h"
#include "audio/core/IAudioCore.h"
#include "platform/core/ClassBase.h"
#include "platform/core/Object.h"

namespace KorvaneAudio {

class AudioPlayback;

// The audio host: lives on a persistent object, registers every module under
// its interface in AudioServices and initialises a module on first access.
// Any subset of the ten modules may be assigned. A second core destroys
// itself and leaves the first serving.
class AudioCore : public AudioSingleton<AudioCore>, public IAudioCore {
public:
    ENGINE_CLASS(AudioCore, AudioSingleton)
    ~AudioCore() override;

    void ReadFields(Engine::FieldReader& fields) override;

    // The live core, or nothing (also while it is being destroyed).
    static IAudioCore* GetCore();

    IAudioPlayback* Playback() override;
    IAudioMixerControl* MixerControl() override;
    IAudioResources* Resources() override;
    IAmbientPresetPlayer* AmbientPresetPlayer() override;
    IAmbienceSourcePlayer* AmbienceSourcePlayer() override;
    IDynamicListener* Listener() override;
    IMusicPlayer* MusicPlayer() override;
    IFlyingCurrencySounds* FlyingCurrency() override;
    IAudioPauseManager* PauseManager() override;
    IStingerPlayer* StingerPlayer() override;

    // For hosts that build the core in code rather than from content; set
    // before the object is activated.
    void SetPlaybackModule(AudioPlayback* module);
    void SetPauseManagerModule(IAudioPauseManager* module);
    void SetMixerControlModule(IAudioMixerControl* module);
    void SetMusicPlayerModule(IMusicPlayer* module);
    void SetListenerModule(IDynamicListener* module);

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void RegisterServices();
    void TearDownModules();

    Engine::Ref<AudioPlayback> playbackModule;
    Engine::Ref<IAudioPauseManager> pauseManagerModule;
    Engine::Ref<IDynamicListener> listenerModule;
    Engine::Ref<IAudioMixerControl> mixerControlModule;
    Engine::Ref<IAudioResources> resourcesModule;
    Engine::Ref<IMusicPlayer> musicPlayerModule;
    Engine::Ref<IAmbientPresetPlayer> ambientPresetPlayerModule;
    Engine::Ref<IAmbienceSourcePlayer> ambienceSourcePlayerModule;
    Engine::Ref<IStingerPlayer> stingerPlayerModule;
    Engine::Ref<IFlyingCurrencySounds> flyingCurrencyModule;

    bool debugShowLogs = true;
    bool debugShowWarnings = true;
    bool debugShowErrors = true;

    bool _playbackInitialized = false;
    bool _mixerControlInitialized = false;
    bool _resourcesInitialized = false;
    bool _ambientPresetPlayerInitialized = false;
    bool _ambienceSourcePlayerInitialized = false;
    bool _listenerInitialized = false;
    bool _musicPlayerInitialized = false;
    bool _flyingCurrencyInitialized = false;
    bool _pauseManagerInitialized = false;
    bool _stingerPlayerInitialized = false;
};

}  // namespace KorvaneAudio
