#pragma once

#include <cstdint>
#include <functional>

namespace Engine {
class AudioSource;
}

namespace KorvaneAudio {

// The audio pause module, reached as Audio::PauseManager(): a set of sources
// it pauses together, remembering what each was doing, and resumes.
class IAudioPauseManager {
public:
    using SubscriptionId = std::uint64_t;

    virtual ~IAudioPauseManager() = default;

    virtual SubscriptionId SubscribeOnAudioPaused(std::function<void()> handler) = 0;
    virtual void UnsubscribeOnAudioPaused(SubscriptionId id) = 0;
    virtual SubscriptionId SubscribeOnAudioResumed(std::function<void()> handler) = 0;
    virtual void UnsubscribeOnAudioResumed(SubscriptionId id) = 0;

    virtual void RegisterAudioSource(Engine::AudioSource* source) = 0;
    // Also forgets the source's saved state.
    virtual void UnregisterAudioSource(Engine::AudioSource* source) = 0;
    virtual void ClearAudioSourceState(Engine::AudioSource* source) = 0;

    virtual void PauseAllAudio() = 0;
    // Re-initialises the audio output first, then restores each source.
    virtual void ResumeAllAudio() = 0;
    virtual void ResumeAllAudioWithoutReset() = 0;
    virtual void ResumeAllAudio(bool resetAudioBeforeResume) = 0;
    virtual bool IsPaused() const = 0;
    virtual void ResetAudioWorkaround() = 0;
};

}  // namespace KorvaneAudio
