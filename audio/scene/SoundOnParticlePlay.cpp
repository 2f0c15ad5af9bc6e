/*
 * Watches a particle system from Update and turns changes in its state into sounds. Starts and
 * stops are found by comparing IsPlaying with the remembered _playing flag, loop wraps by
 * comparing the system time with that of the previous frame. Plays and fadeouts share the
 * component's transform as owner, which ties a fadeout to the sounds started here.
 */
#include "audio/scene/SoundOnParticlePlay.h"

#include <algorithm>

#include "audio/core/Audio.h"
#include "audio/playback/IAudioPlayback.h"
#include "audio/playback/SoundPlayRequest.h"
#include "platform/core/FieldReader.h"

namespace KorvaneAudio {

namespace {
constexpr float ParticleSoundAtOnce = 0.0001f;  // the playback module reads 0 as the effect's own fade
}

void SoundOnParticlePlay::ReadFields(Engine::FieldReader& fields) {
    fields.Reference("particleSystem", particleSystem);
    onPlaySound = _sounds.Read(fields, "onPlaySound");
    onStopSound = _sounds.Read(fields, "onStopSound");
    onEachLoopStartSound = _sounds.Read(fields, "onEachLoopStartSound");
    is3D = fields.Bool("is3D", is3D);
    stopPlaySoundOnStop = fields.Bool("stopPlaySoundOnStop", stopPlaySoundOnStop);
    stopPlaySoundOnDisable = fields.Bool("stopPlaySoundOnDisable", stopPlaySoundOnDisable);
}

void SoundOnParticlePlay::PlayHere(SoundEffect* effect) {
    IAudioPlayback* playback = Audio::Playback();
    if (effect == nullptr || playback == nullptr) return;
    SoundPlayRequest request = is3D ? SoundPlayRequest::Create3D(effect, GetTransform())
                                    : SoundPlayRequest::Create2D(effect).WithContext(SoundContext::Of(this));
    // The owner is set for 2D and 3D requests alike, because the fadeouts look sounds up by owner.
    playback->Play(request.WithOwner(GetTransform()));
}

void SoundOnParticlePlay::Start() {
    if (const Engine::ParticleSystem* system = particleSystem.Get()) _previousTime = system->GetTime();
    _loops = 0;
    _loopsAtLastSound = 0;
}

void SoundOnParticlePlay::Update() {
    const Engine::ParticleSystem* system = particleSystem.Get();
    if (system == nullptr) return;
    if (system->Main().loop) {
        const float time = system->GetTime();
        // Going from 4.9 to 0.1 raises _loops by one; 0.2 on the next frame does not. Several
        // wraps between two updates count as one.
        if (time < _previousTime) ++_loops;  // wrapped
        _previousTime = time;
        if (_loops != _loopsAtLastSound) {
            PlayHere(onEachLoopStartSound);
            _loopsAtLastSound = _loops;
        }
    }
    // _playing starts false, so a system already running at the first Update gets its play sound
    // then.
    if (system->IsPlaying() && !_playing) {
        _playing = true;
        PlayHere(onPlaySound);
    } else if (!system->IsPlaying() && _playing) {
        _playing = false;
        // The fadeout goes before the stop sound: if both fields hold the same effect, the other
        // order would fade the new sound as well.
        if (stopPlaySoundOnStop && onPlaySound != nullptr)
            if (IAudioPlayback* playback = Audio::Playback())
                playback->FadeoutStopAllEffectForOwner(onPlaySound, GetTransform(), ParticleSoundAtOnce);
        PlayHere(onStopSound);
    }
}

void SoundOnParticlePlay::OnDisable() {
    if (!stopPlaySoundOnDisable) return;
    IAudioPlayback* playback = Audio::Playback();
    if (playback == nullptr) return;
    // The stop sound is not faded here, so one that has just begun plays on.
    if (onPlaySound != nullptr) playback->FadeoutStopAllEffectForOwner(onPlaySound, GetTransform(), 0.5f);
    if (onEachLoopStartSound != nullptr)
        playback->FadeoutStopAllEffectForOwner(onEachLoopStartSound, GetTransform(), 0.5f);
}

}  // namespace KorvaneAudio
