/*
 * Answers clock queries from the current runtime's engine, and keeps one output configuration and
 * one reset count for the whole process. Both are function-local statics, built at first use.
 */
#include "platform/audio/AudioSettings.h"

#include "platform/audio/AudioEngine.h"

namespace Engine {

namespace {
// Process-wide like the device's output; a reset changes it for every runtime.
AudioConfiguration& Configuration() {
    static AudioConfiguration configuration;
    return configuration;
}
int& Resets() {
    static int resets = 0;
    return resets;
}
}  // namespace

double AudioSettings::DspTime() {
    AudioEngine* engine = AudioEngine::Current();
    return engine != nullptr ? engine->DspTime() : 0.0;
}

AudioConfiguration AudioSettings::GetConfiguration() { return Configuration(); }

bool AudioSettings::Reset(const AudioConfiguration& configuration) {
    AudioEngine* engine = AudioEngine::Current();
    // Checked before anything is written, so a refused reset changes neither the configuration nor
    // the count.
    if (engine == nullptr) return false;
    Configuration() = configuration;
    ++Resets();
    engine->StopAll();
    return true;
}

int AudioSettings::ResetCount() { return Resets(); }

}  // namespace Engine
