#include "audio/RegisterAudioTypes.h"

#include "audio/core/AudioCore.h"
#include "audio/core/DebugEnableAudio.h"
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
}

}  // namespace KorvaneAudio
