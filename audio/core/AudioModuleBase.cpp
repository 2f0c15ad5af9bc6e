#include "audio/core/AudioModuleBase.h"

namespace KorvaneAudio {

void AudioModuleBase::InitializeModule() {
    if (_isInitialized) return;
    // The flag follows InitModule, so a module reaching the facade while it
    // initialises does not count as ready yet.
    InitModule();
    _isInitialized = true;
}

void AudioModuleBase::DestroyModule() {
    if (!_isInitialized) return;
    _isInitialized = false;
    CleanupModule();
}

}  // namespace KorvaneAudio
