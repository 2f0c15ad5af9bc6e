/*
 * Puts one SoundEffectManager behind the IAudioPlayback interface and owns it through _engine. The
 * engine does not exist until Init has run and can be disposed while the pointer is still set, so
 * Live tests both conditions. The listener source is a borrowed pointer or one the module owns,
 * and the pause module is remembered together with its two subscription ids. The public sizes and
 * 3D defaults are plain fields with preset values.
 */
#pragma once

#include <memory>

#include "audio/core/AudioModuleBase.h"
#include "audio/modules/IActiveListenerManager.h"
#include "audio/modules/IAudioPauseManager.h"
#include "audio/playback/IAudioPlayback.h"
#include "audio/playback/SoundEffectManager.h"
#include "platform/core/ClassBase.h"

namespace KorvaneAudio {



// The playback module of the audio host: creates the playback engine, starts
// each play's extra effects, ties the voices to the audio pause module and
// drives the engine once per frame, after Update.
class AudioPlayback : public AudioModuleBase, public IAudioPlayback {
public:
    ENGINE_CLASS(AudioPlayback, AudioModuleBase)
    ~AudioPlayback() override;

    void ReadFields(Engine::FieldReader& fields) override;

    // Where listener distances are measured from; set before Init. Without
    // one, the module finds the scene's listener itself.
    void SetListenerManager(IActiveListenerManager* listenerManager) { _listenerManager = listenerManager; }

    // Also reached through InitModule, so start-up by the host and a direct call run the same
    // code.
    void Init() override;
    // Gives back the raw source, while PlaySound gives back a handle. StopSound takes that handle,
    // so a caller who wants to stop one particular sound later should start it with PlaySound.
    Engine::AudioSource* Play(const SoundPlayRequest& request) override;
    VoiceHandle PlaySound(const SoundPlayRequest& request) override;
    void StopSound(const VoiceHandle& handle, float fadeOutDuration) override;
    // Default arguments are chosen by the static type of the call, not by the override that runs.
    // A call through IAudioPlayback uses the defaults written there, so the two sets must be kept
    // equal.
    Engine::AudioSource* Play2D(SoundEffect* effect, float volumeMultiplier = 1.0f, bool forceSpecificIndex = false,
                                int index = 0, SoundContext context = {}, Engine::Transform* owner = nullptr,
                                float pitchMultiplier = 1.0f, float playbackCallDelay = 0.0f) override;
    Engine::AudioSource* Play3D(SoundEffect* effect, const glm::vec3& position, float volumeMultiplier = 1.0f,
                                Engine::Transform* owner = nullptr, bool forceSpecificIndex = false, int index = 0,
                                float pitchMultiplier = 1.0f, float playbackCallDelay = 0.0f) override;
    // The type of the second argument picks the overload: a vector is a fixed point, a transform
    // pointer is a target. The owner is a separate argument and may be a different transform from
    // the target.
    Engine::AudioSource* Play3D(SoundEffect* effect, Engine::Transform* targetTransform, float volumeMultiplier = 1.0f,
                                Engine::Transform* owner = nullptr, bool forceSpecificIndex = false, int index = 0,
                                float pitchMultiplier = 1.0f, float playbackCallDelay = 0.0f) override;
    void StopAllSoundEffects(SoundEffect* effect) override;
    // FadeManager reads a duration of 0 or less as no override and takes the effect's own
    // FadeOutDuration instead.
    void FadeOutAndStop(SoundEffect* effect, float durationOverride = 0.0f) override;
    void FadeoutStopAllOwnerSounds(Engine::Transform* owner, float durationOverride = 0.0f) override;
    void FadeoutStopAllEffectForOwner(SoundEffect* effect, Engine::Transform* owner,
                                      float durationOverride = 0.0f) override;
    void ResetPool() override;
    void PauseAllSoundEffects(SoundEffect* effect) override;
    void ResumeAllSoundEffects(SoundEffect* effect) override;
    void PauseAllOwnerSounds(Engine::Transform* owner) override;
    void ResumeAllOwnerSounds(Engine::Transform* owner) override;
    void PauseEffectForOwner(SoundEffect* effect, Engine::Transform* owner) override;
    void ResumeEffectForOwner(SoundEffect* effect, Engine::Transform* owner) override;
    glm::vec3 GetListenerPosition() override;
    Engine::Transform* GetListenerTransform() override;
    bool VisualDebug() const override { return visualDebugEnabled; }
    void SetVisualDebug(bool enabled) override;
    bool ResetAfterAd() const override { return resetAfterAd; }
    // Only stores the flag, so it can be set before Init.
    void SetResetAfterAd(bool reset) override { resetAfterAd = reset; }
    void MultiplyVolume(SoundEffect* effect, float volumeMultiplier, Engine::Transform* owner = nullptr,
                        SoundContext context = {}) override;
    void MultiplyPitch(SoundEffect* effect, float pitchMultiplier, Engine::Transform* owner = nullptr,
                       SoundContext context = {}) override;
    void RefreshPlayingInstances(SoundEffect* effect) override;
    void RefreshInstancesUsing3DSettings(SoundSettings3D* settings) override;
    VoicePool::TrackedSources EnumerateTrackedSources() override;
    // Returns a reference, not a copy, so the content can change while a caller walks it and stops
    // voices.
    const std::vector<Voice*>& EnumerateActiveVoices() override;
    void SetAcousticVolumeGain(Engine::AudioSource* source, float acousticVolumeGain) override;
    float GetBaseVolumeOfSource(Engine::AudioSource* source) override;
    SoundEffect* GetEffectForSource(Engine::AudioSource* source) override;

    void DestroyModule() override;

    // The engine, or none before Init.
    SoundEffectManager* GetEngine() const { return _engine.get(); }

    // AudioSourcePool takes a negative initial size as 0 and makes more sources on demand, so a
    // small value costs later creation, not lost sounds.
    int initial2DSourcePoolSize = 16;
    int initial3DSourcePoolSize = 16;
    int maximumTotalVoices = 256;
    float default3DBlend = 1.0f;
    float default3DMinDistance = 0.0f;
    float default3DMaxDistance = 5.0f;
    float default3DSpread = 180.0f;

protected:
    void InitModule() override { Init(); }
    void LateUpdate() override;
    void OnDestroy() override;

private:
    // A set pointer alone is not enough, because the engine object can outlive its own disposal.
    // GetEngine makes no such test and can return a disposed engine.
    bool Live() const { return _engine != nullptr && !_engine->IsDisposed(); }
    void StartExtraEffects(const SoundPlayRequest& request);
    void Unsubscribe();

    bool visualDebugEnabled = false;
    bool resetAfterAd = false;

    std::unique_ptr<SoundEffectManager> _engine;
    IActiveListenerManager* _listenerManager = nullptr;
    std::unique_ptr<IActiveListenerManager> _ownListenerManager;
    // A raw interface pointer cannot show that its object was destroyed, while an Engine::Ref can
    // be asked.
    Engine::Ref<Engine::Object> _pauseManagerObject;
    bool _pauseManagerIsObject = false;
    IAudioPauseManager* _pauseManager = nullptr;
    IAudioPauseManager::SubscriptionId _pausedSubscription = 0;
    IAudioPauseManager::SubscriptionId _resumedSubscription = 0;
    // A member and not a local, so a reference to it stays valid for as long as the module lives.
    std::vector<Voice*> _noVoices;
};

}  // namespace KorvaneAudio
