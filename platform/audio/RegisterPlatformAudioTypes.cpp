/*
 * Enters the audio components and assets in a type registry under the names that authored data
 * uses, once per registry.
 */
#include "platform/audio/RegisterPlatformAudioTypes.h"

#include "platform/assets/ScriptableObject.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioListener.h"
#include "platform/audio/AudioLowPassFilter.h"
#include "platform/audio/AudioMixer.h"
#include "platform/audio/AudioMixerGroup.h"
#include "platform/audio/AudioReverbZone.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/TypeRegistry.h"

namespace Engine {

void RegisterPlatformAudioTypes(TypeRegistry& types) {
    // This one name stands for the whole list, because all the types are registered together
    // below; a type added to the list is skipped too when the name is already there.
    if (types.Contains("Engine.AudioSource")) return;  // several folders may ask for it
    types.Register<AudioSource>("Engine.AudioSource");
    types.Register<AudioListener>("Engine.AudioListener");
    types.Register<AudioClip>("Engine.AudioClip");
    types.Register<AudioMixerGroup>("Engine.AudioMixerGroup");
    types.Register<AudioMixer>("Engine.AudioMixer");
    types.Register<AudioLowPassFilter>("Engine.AudioLowPassFilter");
    types.Register<AudioReverbZone>("Engine.AudioReverbZone");
}

}  // namespace Engine
