#include "audio/RegisterAudioTypes.h"

#include "audio/core/AudioCore.h"
#include "audio/core/DebugEnableAudio.h"
#include "audio/mixer/AssetMixerResolver.h"
#include "audio/mixer/AudioMixerControl.h"
#include "audio/mixer/AudioSourceMixerBinder.h"
#include "audio/modules/AudioPauseManager.h"
#include "audio/modules/DynamicListener.h"
#include "audio/modules/DynamicListenerHelper.h"
#include "audio/playback/AudioPlayback.h"
#include "audio/playback/PolyGroup.h"
#include "audio/playback/SoundEffect.h"
#include "audio/playback/SoundRoutineHelper.h"
#include "audio/playback/SoundSettings3D.h"
#include "platform/assets/ScriptableObject.h"
#include "platform/audio/RegisterPlatformAudioTypes.h"
#include "platform/core/TypeRegistry.h"

namespace KorvaneAudio {

void RegisterAudioTypes(Engine::TypeRegistry& types) {
    Engine::RegisterPlatformAudioTypes(types);
    if (types.Contains("KorvaneAudio.AudioCore")) return;
    types.Register<AudioCore>("KorvaneAudio.AudioCore");
    types.Register<AudioPlayback>("KorvaneAudio.AudioPlayback");
    types.Register<DebugEnableAudio>("KorvaneAudio.DebugEnableAudio");
    types.Register<SoundRoutineHelper>("KorvaneAudio.SoundRoutineHelper");
    types.Register<SoundEffect>("KorvaneAudio.SoundEffect");
    types.Register<SoundSettings3D>("KorvaneAudio.SoundSettings3D");
    types.Register<PolyGroup>("KorvaneAudio.PolyGroup");
    types.Register<AudioPauseManager>("KorvaneAudio.AudioPauseManager");
    types.Register<DynamicListener>("KorvaneAudio.DynamicListener");
    types.Register<DynamicListenerHelper>("KorvaneAudio.DynamicListenerHelper");
    types.Register<AudioMixerControl>("KorvaneAudio.AudioMixerControl");
    types.Register<AssetMixerResolver>("KorvaneAudio.AssetMixerResolver");
    types.Register<AudioSourceMixerBinder>("KorvaneAudio.AudioSourceMixerBinder");
    types.Register<LooseAudioSourceMixerPathResolver>("KorvaneAudio.LooseAudioSourceMixerPathResolver");
}

}  // namespace KorvaneAudio
