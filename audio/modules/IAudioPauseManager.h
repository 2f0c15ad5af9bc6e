#pragma once

#include <cstdint>
#include <functional>

namespace Engine {
class AudioSource;
}

namespace KorvaneAudio {

// The audio pause module as the playback engine and its source pools use it:
// the paused state, its two events, and the set of sources it pauses.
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

    virtual bool IsPaused() const = 0;
};

}  // namespace KorvaneAudio
