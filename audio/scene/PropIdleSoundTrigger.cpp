/*
 * Plays a prop's sound on an audio source that the component adds to its own object. Start builds
 * the source and plays it, later enables may replay it, and OnDisable stops it or fades it out.
 * All of them go through _source, which stays empty when the setup was skipped and so turns the
 * later calls into no-ops. The Fade coroutine serves both directions and shapes its progress with
 * FadeCurve.
 */
#include "audio/scene/PropIdleSoundTrigger.h"

#include <algorithm>

#include "audio/core/Audio.h"
#include "audio/modules/IAudioPauseManager.h"
#include "audio/playback/SoundEffect.h"
#include "audio/playback/SoundRoutineHelper.h"
#include "audio/playback/SoundSettings3D.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/FieldReader.h"
#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"

namespace KorvaneAudio {

namespace {

// Moves the source's volume from `from` to `to` over `duration` unscaled
// seconds, then sets `to` (and stops the source when asked). Holds only the
// source: the prop may be gone before the fade ends.
Engine::Routine Fade(Engine::Ref<Engine::AudioSource> source, float from, float to, float duration, bool stopAtEnd) {
    float elapsed = 0.0f;
    while (elapsed < duration) {
        co_yield nullptr;
        // Resolved again after each yield, because the source can be destroyed while the routine
        // is suspended.
        Engine::AudioSource* playing = source.Get();
        if (playing == nullptr) co_return;
        elapsed += Engine::Time::UnscaledDeltaTime();
        // The last step leaves the loop so that the exact target is set below. A duration of zero
        // or less skips the loop and sets it at once.
        if (elapsed >= duration) break;
        playing->SetVolume(from + PropIdleSoundTrigger::FadeCurve(elapsed / duration) * (to - from));
    }
    Engine::AudioSource* playing = source.Get();
    if (playing == nullptr) co_return;
    playing->SetVolume(to);
    if (stopAtEnd) playing->Stop();
}

}  // namespace

float PropIdleSoundTrigger::FadeCurve(float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    // Two parabolas that meet at 0.5: t = 0.25 gives 0.125, t = 0.5 gives 0.5 and t = 0.75 gives
    // 0.875.
    const float eased = t < 0.5f ? 2.0f * t * t : (4.0f - 2.0f * t) * t - 1.0f;
    return std::clamp(eased, 0.0f, 1.0f);
}

void PropIdleSoundTrigger::ReadFields(Engine::FieldReader& fields) {
    SoundToPlay = _sounds.Read(fields, "SoundToPlay");
    loopSound = fields.Bool("loopSound", loopSound);
    playOnEnable = fields.Bool("playOnEnable", playOnEnable);
    howFarAwayMultiplier = fields.Float("howFarAwayMultiplier", howFarAwayMultiplier);
}

void PropIdleSoundTrigger::Start() {
    // Set ahead of the checks below, so it records that Start ran, not that a source exists;
    // OnEnable tests _source separately.
    _started = true;
    SoundEffect* effect = SoundToPlay;
    Engine::GameObject* object = GetGameObject();
    if (effect == nullptr || effect->SoundSettings3D == nullptr || object == nullptr) return;
    const SoundSettings3D& settings = *effect->SoundSettings3D;
    Engine::AudioSource* source = object->AddComponent<Engine::AudioSource>();
    source->SetPlayOnAwake(false);
    source->SetLoop(loopSound);
    // The effect's own group: this loop is not routed by path.
    source->SetOutputAudioMixerGroup(effect->MixerRouting);
    source->SetSpatialBlend(settings.Blend);
    source->SetDopplerLevel(settings.DopplerLevel);
    source->SetSpread(static_cast<float>(settings.Spread));
    source->SetMinDistance(settings.MinDistance);
    source->SetRolloffMode(settings.RolloffMode);
    // Stretches only the far end of the rolloff: a multiplier of 2 turns a maximum distance of 15
    // into 30, while the minimum distance stays as authored.
    source->SetMaxDistance(howFarAwayMultiplier * settings.MaxDistance);
    source->SetPriority(effect->Priority);
    source->SetPitch(effect->Pitch);
    source->SetVolume(effect->Volume);
    if (!effect->Clips.empty())
        source->SetClip(effect->Clips[static_cast<size_t>(Engine::Random::Range(0, static_cast<int>(effect->Clips.size())))]);
    _source = source;
    // Does not ask playOnEnable, which governs the enables after this one.
    PlayWithFadeIn();
    if (IAudioPauseManager* pause = Audio::PauseManager()) pause->RegisterAudioSource(source);
}

void PropIdleSoundTrigger::OnEnable() {
    // Start sets the source up and plays it the first time.
    if (!_started || !playOnEnable || _source.Get() == nullptr) return;
    PlayWithFadeIn();
}

void PropIdleSoundTrigger::PlayWithFadeIn() {
    Engine::AudioSource* source = _source.Get();
    SoundEffect* effect = SoundToPlay;
    if (source == nullptr || effect == nullptr) return;
    // A fade-out still running from the last disable would stop this play.
    StopRoutine(_fadeOut);
    _fadeOut = {};
    if (effect->EnableFadeIn && effect->FadeInDuration > 0.0f) {
        // Silenced before Play, because Fade first changes the volume after a yield and the sound
        // would otherwise begin at its full level.
        source->SetVolume(0.0f);
        source->Play();
        StartRoutine(Fade(_source, 0.0f, effect->Volume, effect->FadeInDuration, false));
    } else {
        source->SetVolume(effect->Volume);
        source->Play();
    }
}

// A fade-out starts from the volume the source has now, so a prop disabled partway through its
// fade-in goes down from there without a jump.
void PropIdleSoundTrigger::OnDisable() {
    Engine::AudioSource* source = _source.Get();
    SoundEffect* effect = SoundToPlay;
    if (source == nullptr || effect == nullptr || !source->IsPlaying()) return;
    if (!effect->EnableFadeOut || effect->FadeOutDuration <= 0.0f) {
        source->Stop();
        return;
    }
    // This object is going inactive: the shared helper runs the fade.
    if (SoundRoutineHelper* helper = SoundRoutineHelper::GetOrCreateInstance())
        _fadeOut = Engine::StartRoutine(*helper, Fade(_source, source->GetVolume(), 0.0f, effect->FadeOutDuration, true));
    else
        source->Stop();
}

}  // namespace KorvaneAudio
