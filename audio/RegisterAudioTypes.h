#pragma once

namespace Engine {
class TypeRegistry;
}

namespace KorvaneAudio {

// Lists the audio components and assets that authored data names, with the
// engine's own audio types they stand on.
void RegisterAudioTypes(Engine::TypeRegistry& types);

}  // namespace KorvaneAudio
