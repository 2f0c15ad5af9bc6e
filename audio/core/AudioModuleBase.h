#pragma once

#include "audio/core/IAudioModule.h"
#include "platform/core/ClassBase.h"
#include "platform/core/Component.h"

namespace KorvaneAudio {

// Base of every audio module: initialised once on first use, torn down by
// the audio core. A module that overrides DestroyModule does its own teardown
// first and ends with this one.
class AudioModuleBase : public Engine::Component, public IAudioModule {
public:
    ENGINE_CLASS(AudioModuleBase, Component)
    bool Configured() const { return configured; }
    bool IsInitialized() const { return _isInitialized; }

    void InitializeModule() override;
    void DestroyModule() override;
    void RevalidateConfig() { configured = ValidateConfig(); }

protected:
    virtual void InitModule() = 0;
    virtual void CleanupModule() {}
    virtual bool ValidateConfig() { return true; }

    bool configured = false;

private:
    bool _isInitialized = false;
};

}  // namespace KorvaneAudio
