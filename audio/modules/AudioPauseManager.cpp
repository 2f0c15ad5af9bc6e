/*
 * Pauses and resumes the registered sources as a group, keeping a saved state per source in
 * between. Pausing records each state, raises its event and then pauses; resuming consumes the
 * states, restores the sources and raises its event last. The paused flag makes a repeated pause
 * or resume do nothing.
 */
#include "audio/modules/AudioPauseManager.h"

#include "platform/audio/AudioSettings.h"
#include "platform/audio/AudioSource.h"

namespace KorvaneAudio {

void AudioPauseManager::InitModule() { _tmpKeyBuffer.reserve(64); }

void AudioPauseManager::CleanupModule() {
    _registered.clear();
    _savedStates.clear();
    _tmpKeyBuffer.clear();
    _isPaused = false;
    OnAudioPaused.Clear();
    OnAudioResumed.Clear();
}

IAudioPauseManager::SubscriptionId AudioPauseManager::SubscribeOnAudioPaused(std::function<void()> handler) {
    return OnAudioPaused.Subscribe(std::move(handler));
}
void AudioPauseManager::UnsubscribeOnAudioPaused(SubscriptionId id) { OnAudioPaused.Unsubscribe(id); }
IAudioPauseManager::SubscriptionId AudioPauseManager::SubscribeOnAudioResumed(std::function<void()> handler) {
    return OnAudioResumed.Subscribe(std::move(handler));
}
void AudioPauseManager::UnsubscribeOnAudioResumed(SubscriptionId id) { OnAudioResumed.Unsubscribe(id); }

void AudioPauseManager::RegisterAudioSource(Engine::AudioSource* source) {
    if (source == nullptr || source->IsMarkedForDestroy()) return;
    _registered[source] = source;  // a new source at a freed one's address replaces it
}

void AudioPauseManager::UnregisterAudioSource(Engine::AudioSource* source) {
    if (source == nullptr) return;
    _registered.erase(source);
    _savedStates.erase(source);
}

void AudioPauseManager::ClearAudioSourceState(Engine::AudioSource* source) {
    // Without a saved state ResumeAllAudio passes the source over, yet it stays registered and
    // takes part in the next pause.
    if (source != nullptr) _savedStates.erase(source);
}

bool AudioPauseManager::HasSavedState(const Engine::AudioSource* source) const {
    return _savedStates.count(source) != 0;
}

void AudioPauseManager::Snapshot() {
    _tmpKeyBuffer.clear();
    for (auto it = _registered.begin(); it != _registered.end();) {
        if (it->second.Get() == nullptr) {
            _savedStates.erase(it->first);
            it = _registered.erase(it);  // freed: its address may come back as another source
            continue;
        }
        _tmpKeyBuffer.push_back(it->second);
        ++it;
    }
}

void AudioPauseManager::PauseAllAudio() {
    if (_isPaused) return;
    Snapshot();
    // States are recorded in a pass of their own, before the event and before any Pause call, so
    // IsPlaying still tells what the source did before the pause.
    for (const auto& entry : _tmpKeyBuffer) {
        Engine::AudioSource* source = entry.Get();
        if (source == nullptr || _registered.count(source) == 0) continue;
        AudioSourceState& state = _savedStates[source];
        state.Clip = source->GetClip();
        state.Time = source->GetTime();
        state.TimeSamples = source->GetTimeSamples();
        state.Loop = source->GetLoop();
        state.Volume = source->GetVolume();
        state.Pitch = source->GetPitch();
        state.IsPlaying = source->IsPlaying();
    }
    _isPaused = true;
    // Handlers run with IsPaused already true but before the sources are paused. One that frees a
    // source is covered by the reference check in the loop below.
    OnAudioPaused.Raise();
    for (const auto& entry : _tmpKeyBuffer)
        if (Engine::AudioSource* source = entry.Get()) source->Pause();
}

void AudioPauseManager::ResumeAllAudio(bool resetAudioBeforeResume) {
    if (!_isPaused) return;
    // Must come before the restoring loop, which writes the saved settings onto the sources of the
    // re-initialised output.
    if (resetAudioBeforeResume) Engine::AudioSettings::Reset(Engine::AudioSettings::GetConfiguration());
    // Sources may have come or gone since the pause, so the list is built again. One registered in
    // the meantime has no saved state and is skipped below.
    Snapshot();
    for (const auto& entry : _tmpKeyBuffer) {
        Engine::AudioSource* source = entry.Get();
        if (source == nullptr) continue;
        const auto saved = _savedStates.find(source);
        if (saved == _savedStates.end()) continue;
        const AudioSourceState& state = saved->second;
        if (resetAudioBeforeResume) {
            source->SetClip(state.Clip.Get());
            source->SetLoop(state.Loop);
            source->SetVolume(state.Volume);
            source->SetPitch(state.Pitch);
            // The sample position is used only when SetTime reports failure. Time is set after the
            // clip, since it is a position within that clip.
            if (!source->SetTime(state.Time)) source->SetTimeSamples(state.TimeSamples);
            // A source that was not playing gets its settings back but stays silent.
            if (state.IsPlaying) source->Play();
        } else if (state.IsPlaying) {
            source->UnPause();
        }
        // Erased last because state is a reference into this entry.
        _savedStates.erase(saved);
    }
    _isPaused = false;
    OnAudioResumed.Raise();
}

void AudioPauseManager::ResetAudioWorkaround() {
    // If audio is already paused this does nothing, and the resume uses the states of that earlier
    // pause. Either way the manager ends up not paused.
    PauseAllAudio();
    ResumeAllAudio(true);
}

}  // namespace KorvaneAudio
