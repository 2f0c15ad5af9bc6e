#pragma once

#include <cstdint>
#include <functional>
#include <string_view>

namespace Engine {
class Object;
}

namespace KorvaneAudio {

// The mixer module, reached as Audio::MixerControl(). Game code sets volumes,
// muffles and the cinematic and loading-screen states through it, never on
// the mixer itself.
class IAudioMixerControl {
public:
    using SubscriptionId = std::uint64_t;

    virtual ~IAudioMixerControl() = default;

    virtual float SoundVolume() const = 0;
    virtual void SetSoundVolume(float value) = 0;
    virtual float MusicVolume() const = 0;
    virtual void SetMusicVolume(float value) = 0;
    virtual bool MixerInCinematicState() const = 0;
    virtual bool MixerInLoadingState() const = 0;

    virtual SubscriptionId SubscribeOnSoundVolumeChanged(std::function<void(float)> handler) = 0;
    virtual void UnsubscribeOnSoundVolumeChanged(SubscriptionId id) = 0;
    virtual SubscriptionId SubscribeOnMusicVolumeChanged(std::function<void(float)> handler) = 0;
    virtual void UnsubscribeOnMusicVolumeChanged(SubscriptionId id) = 0;

    // A filter has one holder: only the muffler that closed it opens it again.
    virtual void MuffleAll(float frequency, const Engine::Object* muffler, float duration) = 0;
    virtual void UnMuffleAll(const Engine::Object* muffler, float duration) = 0;
    virtual void MuffleMusic(float frequency, const Engine::Object* muffler, float duration) = 0;
    virtual void UnMuffleMusic(const Engine::Object* muffler, float duration) = 0;
    virtual void MuffleSounds(float frequency, const Engine::Object* muffler, float duration) = 0;
    virtual void UnMuffleSounds(const Engine::Object* muffler, float duration) = 0;

    virtual void CinematicStart() = 0;
    virtual void CinematicEnd() = 0;
    virtual void CinematicStart(float mixerAdjustTime) = 0;
    virtual void CinematicEnd(float mixerAdjustTime) = 0;

    // Empty ids are none; a duration of 0 or less writes at once.
    virtual void AdjustAnyMixerParam(std::string_view parameterName, float parameterValue,
                                     std::string_view killOperationId, std::string_view thisOperationId,
                                     float duration) = 0;
    virtual void LoadingScreenStart() = 0;
    virtual void LoadingScreenEnd() = 0;
    virtual bool IsSoundMutedInMixer() const = 0;
    virtual bool IsMusicMutedInMixer() const = 0;
    virtual void CaptureMixerState() = 0;
    virtual void RestoreMixerState(float duration) = 0;
};

}  // namespace KorvaneAudio
