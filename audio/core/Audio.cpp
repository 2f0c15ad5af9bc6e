/*
 * Forwards each accessor to AudioServices, using the returned interface as the lookup key, so
 * callers need no concrete module class. AudioCore fills that map in Awake and clears it in
 * OnDestroy; a lookup runs the core's resolver, which initialises the module on first use. Nothing
 * is cached here, so each call reflects the core's state at that moment.
 */
#include "audio/core/Audio.h"

#include "audio/core/AudioServices.h"
#include "audio/mixer/IAudioMixerControl.h"
#include "audio/modules/IAudioPauseManager.h"
#include "audio/modules/IAudioResources.h"
#include "audio/modules/IDynamicListener.h"
#include "audio/modules/IFlyingCurrencySounds.h"
#include "audio/music/IMusicPlayer.h"
#include "audio/music/IStingerPlayer.h"
#include "audio/playback/IAudioPlayback.h"
#include "audio/scene/IAmbienceSourcePlayer.h"
#include "audio/scene/IAmbientPresetPlayer.h"

namespace KorvaneAudio {

// The interface must be the same one AudioCore::RegisterServices registers; asking for a concrete
// class would look for a different entry.
IAudioPlayback* Audio::Playback() { return AudioServices::Get<IAudioPlayback>(); }
IAudioMixerControl* Audio::MixerControl() { return AudioServices::Get<IAudioMixerControl>(); }
IAudioResources* Audio::Resources() { return AudioServices::Get<IAudioResources>(); }
IAmbientPresetPlayer* Audio::AmbientPresetPlayer() { return AudioServices::Get<IAmbientPresetPlayer>(); }
IAmbienceSourcePlayer* Audio::AmbienceSourcePlayer() { return AudioServices::Get<IAmbienceSourcePlayer>(); }
IDynamicListener* Audio::Listener() { return AudioServices::Get<IDynamicListener>(); }
IMusicPlayer* Audio::MusicPlayer() { return AudioServices::Get<IMusicPlayer>(); }
IFlyingCurrencySounds* Audio::FlyingCurrency() { return AudioServices::Get<IFlyingCurrencySounds>(); }
IAudioPauseManager* Audio::PauseManager() { return AudioServices::Get<IAudioPauseManager>(); }
IStingerPlayer* Audio::StingerPlayer() { return AudioServices::Get<IStingerPlayer>(); }

}  // namespace KorvaneAudio
