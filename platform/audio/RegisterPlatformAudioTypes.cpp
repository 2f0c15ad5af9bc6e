#include "platform/audio/RegisterPlatformAudioTypes.h"

#include "platform/assets/ScriptableObject.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioListener.h"
#include "platform/audio/AudioMixerGroup.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/TypeRegistry.h"

namespace Engine {

void RegisterPlatformAudioTypes(TypeRegistry& types) {
    if (types.Contains("Engine.AudioSource")) return;  // several folders may ask for it
    types.Register<AudioSource, Component>("Engine.AudioSource");
    types.Register<AudioListener, Component>("Engine.AudioListener");
    types.Register<AudioClip, ScriptableObject>("Engine.AudioClip");
    types.Register<AudioMixerGroup, ScriptableObject>("Engine.AudioMixerGroup");
}

}  // namespace Engine
