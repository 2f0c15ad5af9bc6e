#pragma once

namespace Engine {

class TypeRegistry;

// Lists the audio area's components and assets that authored data names
// ("Engine.AudioSource", "Engine.AudioListener", "Engine.AudioClip",
// "Engine.AudioMixerGroup").
void RegisterPlatformAudioTypes(TypeRegistry& types);

}  // namespace Engine
