/*
 * Gives audio modules a shared start and end call, and lets them be deleted through this
 * interface.
 */
#pragma once

namespace KorvaneAudio {

class IAudioModule {
public:
    virtual ~IAudioModule() = default;
    virtual void InitializeModule() = 0;
    virtual void DestroyModule() = 0;
};

}  // namespace KorvaneAudio
