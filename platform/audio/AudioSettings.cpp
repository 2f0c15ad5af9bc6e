#include "platform/audio/AudioSettings.h"

#include "platform/audio/AudioEngine.h"

namespace Engine {

double AudioSettings::DspTime() {
    AudioEngine* engine = AudioEngine::Current();
    return engine != nullptr ? engine->DspTime() : 0.0;
}

}  // namespace Engine
