/*
 * Plays looping single clips on two sources that swap roles. TryApply looks the state name up and
 * hands the clip to Crossfade, which starts it on the source that is not active and makes that
 * source active only once the old one's fade-out time has passed. Create must come first, as it
 * copies the settings and makes the sources; Destroy removes both again.
 */
#include "audio/music/LegacyHandler.h"

#include "audio/core/AudioCore.h"
#include "audio/core/AudioTweens.h"
#include "audio/modules/IAudioPauseManager.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"
#include "platform/core/Runtime.h"

namespace KorvaneAudio {

void LegacyHandler::Create(const Settings& settings) {
    _settings = settings;
    // A source that is still live is kept, so calling Create again adds no duplicates.
    if (_srcA.Get() == nullptr) _srcA = MakeSource("LegacyA");
    if (_srcB.Get() == nullptr) _srcB = MakeSource("LegacyB");
    _active = _srcA;
}

Engine::AudioSource* LegacyHandler::MakeSource(const char* name) {
    Engine::Transform* parent = _settings.parent != nullptr ? _settings.parent->GetTransform() : nullptr;
    // Under the player, so it lives in the player's scene and goes with it.
    Engine::GameObject* object = Engine::GameObject::Create(name, parent);
    auto* source = object->AddComponent<Engine::AudioSource>();
    source->SetPlayOnAwake(false);
    source->SetLoop(true);
    source->SetSpatialBlend(0.0f);
    source->SetVolume(_settings.volume);
    source->SetOutputAudioMixerGroup(_settings.group);
    source->SetReverbZoneMix(_settings.reverb);
    source->SetPriority(_settings.priority);
    if (IAudioCore* core = AudioCore::GetCore())
        if (IAudioPauseManager* pause = core->PauseManager()) pause->RegisterAudioSource(source);
    return source;
}

bool LegacyHandler::TryApply(std::string_view state, float fadeOut, float fadeIn) {
    // A false return changes nothing, which leaves the caller free to look for the name elsewhere.
    if (_settings.map == nullptr) return false;
    const auto found = _settings.map->find(std::string(state));
    if (found == _settings.map->end()) return false;
    Crossfade(found->second, fadeOut, fadeIn);
    return true;
}

// Ends fades by handle and by source, so no earlier fade goes on writing a volume that a new one
// is setting.
void LegacyHandler::KillTweens() {
    _fadeOut.Kill();
    _fadeIn.Kill();
    _delay.Kill();
    if (Engine::AudioSource* a = _srcA.Get()) Engine::Tweens::Kill(a);
    if (Engine::AudioSource* b = _srcB.Get()) Engine::Tweens::Kill(b);
}

// The old source stays active until the delay has run, so a second call before then reuses the
// same target and replaces its clip. With fadeOut 1 and fadeIn 3, the roles swap after 1 second
// while the new clip goes on rising until 3.
void LegacyHandler::Crossfade(Engine::AudioClip* clip, float fadeOut, float fadeIn) {
    Engine::AudioSource* active = _active.Get();
    Engine::AudioSource* target = active == _srcA.Get() ? _srcB.Get() : _srcA.Get();
    if (target == nullptr) return;
    target->SetClip(clip);
    target->SetVolume(0.0f);
    target->Play();
    // Must come before the new fades are made, or it would end those too.
    KillTweens();
    if (active != nullptr) _fadeOut = AudioTweens::Volume(*active, 0.0f, fadeOut);
    _fadeIn = AudioTweens::Volume(*target, _settings.volume, fadeIn);
    _pendingNext = target;
    _delay = AudioTweens::DelayedCall(fadeOut, this, {}, [this] {
        if (Engine::AudioSource* old = _active.Get()) old->Stop();
        _active = _pendingNext;
    });
}

void LegacyHandler::FadeOutAndStop(float duration) {
    KillTweens();
    Engine::AudioSource* active = _active.Get();
    if (active == nullptr) {
        StopAll();
        return;
    }
    _fadeOut = AudioTweens::Volume(*active, 0.0f, duration);
    _delay = AudioTweens::DelayedCall(duration, this, {}, [this] {
        if (Engine::AudioSource* a = _srcA.Get()) a->Stop();
        if (Engine::AudioSource* b = _srcB.Get()) b->Stop();
    });
}

void LegacyHandler::StopAll() {
    if (Engine::AudioSource* a = _srcA.Get()) a->Stop();
    if (Engine::AudioSource* b = _srcB.Get()) b->Stop();
    KillTweens();
}

void LegacyHandler::Rebind(Engine::AudioMixerGroup* group) {
    _settings.group = group;
    if (Engine::AudioSource* a = _srcA.Get()) a->SetOutputAudioMixerGroup(group);
    if (Engine::AudioSource* b = _srcB.Get()) b->SetOutputAudioMixerGroup(group);
}

void LegacyHandler::Destroy() {
    KillTweens();
    Engine::Tweens::Kill(this);
    for (Engine::Ref<Engine::AudioSource>* source : {&_srcA, &_srcB}) {
        // Unregistered while the source is still live; destroying its object takes the source with
        // it.
        if (Engine::AudioSource* live = source->Get())
            if (IAudioCore* core = AudioCore::GetCore())
                if (IAudioPauseManager* pause = core->PauseManager()) pause->UnregisterAudioSource(live);
        if (Engine::AudioSource* live = source->Get()) Engine::Destroy(live->GetGameObject());
        source->Reset();
    }
    _active.Reset();
    _pendingNext.Reset();
}

}  // namespace KorvaneAudio
