#pragma once

#include <unordered_map>
#include <vector>

#include "audio/core/AudioModuleBase.h"
#include "audio/modules/AudioSourceState.h"
#include "audio/modules/IAudioPauseManager.h"
#include "platform/core/ClassBase.h"
#include "platform/core/Event.h"
#include "platform/core/Object.h"

namespace KorvaneAudio {

// Pauses every registered source at once and brings each back as it was,
// optionally after re-initialising the audio output. Every pass works on a
// snapshot, so the event handlers may register and unregister sources.
class AudioPauseManager : public AudioModuleBase, public IAudioPauseManager {
public:
    ENGINE_CLASS(AudioPauseManager, AudioModuleBase)

    SubscriptionId SubscribeOnAudioPaused(std::function<void()> handler) override;
    void UnsubscribeOnAudioPaused(SubscriptionId id) override;
    SubscriptionId SubscribeOnAudioResumed(std::function<void()> handler) override;
    void UnsubscribeOnAudioResumed(SubscriptionId id) override;

    void RegisterAudioSource(Engine::AudioSource* source) override;
    void UnregisterAudioSource(Engine::AudioSource* source) override;
    void ClearAudioSourceState(Engine::AudioSource* source) override;

    void PauseAllAudio() override;
    void ResumeAllAudio() override { ResumeAllAudio(true); }
    void ResumeAllAudioWithoutReset() override { ResumeAllAudio(false); }
    void ResumeAllAudio(bool resetAudioBeforeResume) override;
    bool IsPaused() const override { return _isPaused; }
    void ResetAudioWorkaround() override;

    std::size_t RegisteredCount() const { return _registered.size(); }
    bool HasSavedState(const Engine::AudioSource* source) const;

    Engine::Event<> OnAudioPaused;
    Engine::Event<> OnAudioResumed;

protected:
    void InitModule() override;
    void CleanupModule() override;

private:
    void Snapshot();

    // Keyed by address; the reference says whether the source still lives.
    std::unordered_map<const Engine::AudioSource*, Engine::Ref<Engine::AudioSource>> _registered;
    std::unordered_map<const Engine::AudioSource*, AudioSourceState> _savedStates;
    std::vector<Engine::Ref<Engine::AudioSource>> _tmpKeyBuffer;
    bool _isPaused = false;
};

}  // namespace KorvaneAudio
