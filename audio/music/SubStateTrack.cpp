/*
 * Drives one audio source through its use as a music track: clip and output are set, playback is
 * scheduled, and volume is set directly or faded by a tween. Each operation fetches the source
 * through a reference first and gives up if it is null. At most one volume tween is held, and it
 * is killed before another change of level.
 */
#include "audio/music/SubStateTrack.h"

#include "audio/core/AudioTweens.h"
#include "audio/mixer/MixerGuard.h"
#include "platform/core/GameObject.h"
#include "platform/core/Runtime.h"

namespace KorvaneAudio {

void SubStateTrack::Prepare(Engine::AudioClip* clip, Engine::AudioMixerGroup* group, float initVol) {
    Engine::AudioSource* source = _src.Get();
    if (source == nullptr) return;
    source->SetClip(clip);  // the clip it holds already: it keeps its place
    source->SetOutputAudioMixerGroup(group);
    source->SetVolume(initVol);
}

void SubStateTrack::PlayScheduled(double dsp) {
    if (Engine::AudioSource* source = _src.Get()) source->PlayScheduled(dsp);
}

void SubStateTrack::FadeTo(float target, float duration) {
    Engine::AudioSource* source = _src.Get();
    if (source == nullptr) return;
    // A fade still running would go on writing the volume against the new one.
    _volTween.Kill();
    _volTween = AudioTweens::Volume(*source, target, duration);
}

void SubStateTrack::SetVolumeImmediate(float volume) {
    Engine::AudioSource* source = _src.Get();
    if (source == nullptr) return;
    _volTween.Kill();
    source->SetVolume(volume);
}

void SubStateTrack::Activate() {
    if (Engine::AudioSource* source = _src.Get())
        if (Engine::GameObject* object = source->GetGameObject()) object->SetActive(true);
}

void SubStateTrack::Deactivate() {
    Engine::AudioSource* source = _src.Get();
    if (source == nullptr) return;
    // Killed first so no fade keeps changing a stopped source.
    _volTween.Kill();
    source->Stop();
    if (Engine::GameObject* object = source->GetGameObject()) object->SetActive(false);
}

// Runs whether or not the track is active; the fallback is used just when the source has no group.
void SubStateTrack::RebindOutputIfActive(Engine::AudioMixerGroup* fallback) {
    Engine::AudioSource* source = _src.Get();
    if (source == nullptr) return;
    Engine::AudioMixerGroup* current = source->GetOutputAudioMixerGroup();
    source->SetOutputAudioMixerGroup(current != nullptr ? MixerGuard::EnsureCanonical(current, {}) : fallback);
}

void SubStateTrack::Dispose() {
    _volTween.Kill();
    if (Engine::AudioSource* source = _src.Get())
        if (Engine::GameObject* object = source->GetGameObject()) Engine::Destroy(object);
    // With the reference dropped, later calls end at their null checks.
    _src.Reset();
}

}  // namespace KorvaneAudio
