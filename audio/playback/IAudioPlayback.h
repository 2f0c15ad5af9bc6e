/*
 * Declares a purely abstract interface, so a caller such as SoundEffect needs only a pointer and
 * none of the engine behind it. Plays go in as a SoundPlayRequest or as the long argument lists of
 * Play2D and Play3D, and come back as a raw source or as a VoiceHandle, which StopSound takes.
 * Other operations pick out sounds by effect, by owner or by both, to stop, fade, pause or rescale
 * them.
 */
#pragma once

#include <vector>

#include <glm/glm.hpp>

#include "audio/playback/SoundContext.h"
#include "audio/playback/SoundPlayRequest.h"
#include "audio/playback/VoiceHandle.h"
#include "audio/playback/VoicePool.h"

namespace Engine {
class AudioSource;
class Transform;
}  // namespace Engine

namespace KorvaneAudio {

class SoundEffect;
class SoundSettings3D;
struct Voice;

// The playback module as game code and the other audio modules reach it
// (Audio::Playback()). Missing arguments make an operation do nothing.
class IAudioPlayback {
public:
    virtual ~IAudioPlayback() = default;

    virtual void Init() = 0;
    // The source of an immediate play, or none (refused, queued or delayed).
    virtual Engine::AudioSource* Play(const SoundPlayRequest& request) = 0;
    virtual VoiceHandle PlaySound(const SoundPlayRequest& request) = 0;
    virtual void StopSound(const VoiceHandle& handle, float fadeOutDuration) = 0;
    // Default arguments of a virtual function come from the static type at the call, so an
    // override that declares other defaults would behave differently depending on the pointer
    // used.
    virtual Engine::AudioSource* Play2D(SoundEffect* effect, float volumeMultiplier = 1.0f,
                                        bool forceSpecificIndex = false, int index = 0, SoundContext context = {},
                                        Engine::Transform* owner = nullptr, float pitchMultiplier = 1.0f,
                                        float playbackCallDelay = 0.0f) = 0;
    virtual Engine::AudioSource* Play3D(SoundEffect* effect, const glm::vec3& position, float volumeMultiplier = 1.0f,
                                        Engine::Transform* owner = nullptr, bool forceSpecificIndex = false,
                                        int index = 0, float pitchMultiplier = 1.0f,
                                        float playbackCallDelay = 0.0f) = 0;
    // The owner comes before forceSpecificIndex here but after the context in Play2D. Since bool,
    // int and float convert silently, check positions when turning one call into the other.
    virtual Engine::AudioSource* Play3D(SoundEffect* effect, Engine::Transform* targetTransform,
                                        float volumeMultiplier = 1.0f, Engine::Transform* owner = nullptr,
                                        bool forceSpecificIndex = false, int index = 0, float pitchMultiplier = 1.0f,
                                        float playbackCallDelay = 0.0f) = 0;
    virtual void StopAllSoundEffects(SoundEffect* effect) = 0;
    // SoundEffect::Stop forwards its fadeTime here unchanged when it has no owner, so 0 or less
    // must keep meaning the effect's own FadeOutDuration.
    virtual void FadeOutAndStop(SoundEffect* effect, float durationOverride = 0.0f) = 0;
    virtual void FadeoutStopAllOwnerSounds(Engine::Transform* owner, float durationOverride = 0.0f) = 0;
    virtual void FadeoutStopAllEffectForOwner(SoundEffect* effect, Engine::Transform* owner,
                                              float durationOverride = 0.0f) = 0;
    virtual void ResetPool() = 0;
    virtual void PauseAllSoundEffects(SoundEffect* effect) = 0;
    virtual void ResumeAllSoundEffects(SoundEffect* effect) = 0;
    virtual void PauseAllOwnerSounds(Engine::Transform* owner) = 0;
    virtual void ResumeAllOwnerSounds(Engine::Transform* owner) = 0;
    virtual void PauseEffectForOwner(SoundEffect* effect, Engine::Transform* owner) = 0;
    virtual void ResumeEffectForOwner(SoundEffect* effect, Engine::Transform* owner) = 0;
    virtual glm::vec3 GetListenerPosition() = 0;
    virtual Engine::Transform* GetListenerTransform() = 0;
    virtual bool VisualDebug() const = 0;
    virtual void SetVisualDebug(bool enabled) = 0;
    virtual bool ResetAfterAd() const = 0;
    virtual void SetResetAfterAd(bool reset) = 0;
    // The default context is of kind None, which stays distinct from a plain value of 0 because
    // contexts compare their kinds first.
    virtual void MultiplyVolume(SoundEffect* effect, float volumeMultiplier, Engine::Transform* owner = nullptr,
                                SoundContext context = {}) = 0;
    virtual void MultiplyPitch(SoundEffect* effect, float pitchMultiplier, Engine::Transform* owner = nullptr,
                               SoundContext context = {}) = 0;
    virtual void RefreshPlayingInstances(SoundEffect* effect) = 0;
    virtual void RefreshInstancesUsing3DSettings(SoundSettings3D* settings) = 0;
    virtual VoicePool::TrackedSources EnumerateTrackedSources() = 0;
    // Returned by reference, so the list may change under the caller. Copy it before a walk that
    // stops or fades voices.
    virtual const std::vector<Voice*>& EnumerateActiveVoices() = 0;
    virtual void SetAcousticVolumeGain(Engine::AudioSource* source, float acousticVolumeGain) = 0;
    virtual float GetBaseVolumeOfSource(Engine::AudioSource* source) = 0;
    virtual SoundEffect* GetEffectForSource(Engine::AudioSource* source) = 0;
};

}  // namespace KorvaneAudio
