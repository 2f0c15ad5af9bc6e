/*
 * Plays looping ambience on two sources that take turns, so one can fade out while the other fades
 * in. ReadFields maps state names to clips, InitModule builds the sources, and ApplyAmbience looks
 * up a state and starts the crossfade. A delayed call swaps the active role once the fade-out time
 * is over. The sources may be made before the mixer is ready, so a routine waits for it and
 * assigns their output group again.
 */
#include "audio/scene/AmbienceSourcePlayer.h"

#include <nlohmann/json.hpp>

#include "audio/core/AudioCore.h"
#include "audio/core/AudioTweens.h"
#include "audio/mixer/MixerGuard.h"
#include "audio/modules/IAudioPauseManager.h"
#include "platform/assets/AssetCatalogue.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioMixerGroup.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/FieldReader.h"
#include "platform/core/GameObject.h"
#include "platform/core/Runtime.h"

namespace KorvaneAudio {

namespace {

// Null while there is no audio core, so callers test the result.
IAudioPauseManager* PauseManager() {
    IAudioCore* core = AudioCore::GetCore();
    return core != nullptr ? core->PauseManager() : nullptr;
}

}  // namespace

// The delayed swap captures this, so it must not fire once the player is gone.
AmbienceSourcePlayer::~AmbienceSourcePlayer() { Engine::Tweens::Kill(this); }

void AmbienceSourcePlayer::ReadFields(Engine::FieldReader& fields) {
    finalAmbientVol = fields.Float("finalAmbientVol", finalAmbientVol);
    Engine::AssetCatalogue* catalogue = Engine::AssetCatalogue::TryCurrent();
    // The handle is kept in _assets so that it lives as long as the player uses the asset. The
    // pointer is taken first because the handle is moved from.
    auto load = [&](const std::string& key) -> Engine::Object* {
        if (catalogue == nullptr || key.empty()) return nullptr;
        Engine::AssetHandle handle = catalogue->LoadAsset(key);
        if (!handle.IsValid()) return nullptr;
        Engine::Object* asset = handle.ResultAs<Engine::Object>();
        _assets.push_back(std::move(handle));
        return asset;
    };
    if (fields.Has("ambienceOutputMixerGroup"))
        ambienceOutputMixerGroup =
            dynamic_cast<Engine::AudioMixerGroup*>(load(fields.String("ambienceOutputMixerGroup")));
    // {"ambience name": "clip address", ...}
    if (const nlohmann::json* map = fields.Raw("clipMap")) {
        if (!map->is_object()) fields.Fail("clipMap", "expected an object of ambience names to clip addresses");
        for (const auto& [name, address] : map->items()) {
            if (!address.is_string()) fields.Fail("clipMap." + name, "expected a clip address");
            // An address that fails to load, or loads as something other than a clip, leaves the
            // name unmapped, and ApplyAmbience then ignores that state.
            if (auto* clip = dynamic_cast<Engine::AudioClip*>(load(address.get<std::string>()))) clipMap[name] = clip;
        }
    }
}

Engine::AudioSource* AmbienceSourcePlayer::MakeSource(const char* name) {
    Engine::GameObject* object = Engine::GameObject::Create(name, GetTransform());
    auto* source = object->AddComponent<Engine::AudioSource>();
    source->SetPlayOnAwake(false);
    source->SetVolume(finalAmbientVol);
    source->SetLoop(true);
    // Zero blend makes the sound 2D, equally loud wherever the listener stands.
    source->SetSpatialBlend(0.0f);
    source->SetOutputAudioMixerGroup(MixerGuard::EnsureCanonical(ambienceOutputMixerGroup, {}));
    if (IAudioPauseManager* pause = PauseManager()) pause->RegisterAudioSource(source);
    return source;
}

void AmbienceSourcePlayer::InitModule() {
    // Live sources are kept, so a repeated call creates no duplicates. As A starts out active, the
    // first crossfade plays on B.
    if (_sourceA.Get() == nullptr) _sourceA = MakeSource("SourceA");
    if (_sourceB.Get() == nullptr) _sourceB = MakeSource("SourceB");
    _activeSource = _sourceA;
    if (IsActiveAndEnabled()) _rebind = StartRoutine(RebindWhenReady());
}

// Checks once per resume until the canonical mixer exists. Both sources are looked up after the
// wait because either may have been destroyed meanwhile.
Engine::Routine AmbienceSourcePlayer::RebindWhenReady() {
    while (MixerGuard::CanonicalMixer() == nullptr) co_yield nullptr;
    Engine::AudioMixerGroup* group = MixerGuard::EnsureCanonical(ambienceOutputMixerGroup, {});
    if (Engine::AudioSource* a = _sourceA.Get()) a->SetOutputAudioMixerGroup(group);
    if (Engine::AudioSource* b = _sourceB.Get()) b->SetOutputAudioMixerGroup(group);
    _rebind = {};
}

// Cancels the pending swap along with the fades; left running, it would pause a source in the
// middle of a newer crossfade.
void AmbienceSourcePlayer::KillTweens() {
    _activeFade.Kill();
    _newFade.Kill();
    _swap.Kill();
    if (Engine::AudioSource* a = _sourceA.Get()) Engine::Tweens::Kill(a);
    if (Engine::AudioSource* b = _sourceB.Get()) Engine::Tweens::Kill(b);
}

void AmbienceSourcePlayer::ApplyAmbience(std::string_view state, float customFadeOutDuration,
                                         float customFadeInDuration, float) {
    const auto found = clipMap.find(std::string(state));
    if (found != clipMap.end()) Crossfade(found->second, customFadeOutDuration, customFadeInDuration);
}

void AmbienceSourcePlayer::Crossfade(Engine::AudioClip* clip, float fadeOut, float fadeIn) {
    if (clip == nullptr) return;
    Engine::AudioSource* active = _activeSource.Get();
    // The roles change only in the delayed call, so a second request during the fade-out picks the
    // same target again and replaces its clip.
    Engine::AudioSource* target = active == _sourceA.Get() ? _sourceB.Get() : _sourceA.Get();
    if (target == nullptr) return;
    target->SetClip(clip);
    target->SetVolume(0.0f);
    target->Stop();  // from the start, even with the clip already heard
    target->Play();
    // Must precede the new fades, as it kills every tween on both sources.
    KillTweens();
    if (active != nullptr) _activeFade = AudioTweens::Volume(*active, 0.0f, fadeOut);
    _newFade = AudioTweens::Volume(*target, finalAmbientVol, fadeIn);
    _pendingActiveSource = target;
    // Timed by the fade-out alone. With 2 s out and 3 s in, the old source pauses at 2 s and the
    // new one becomes active while still rising for another second.
    _swap = AudioTweens::DelayedCall(fadeOut, this, {}, [this] {
        if (Engine::AudioSource* old = _activeSource.Get()) old->Pause();
        _activeSource = _pendingActiveSource;
    });
}

void AmbienceSourcePlayer::StopAmbience() {
    if (Engine::AudioSource* a = _sourceA.Get()) a->Stop();
    if (Engine::AudioSource* b = _sourceB.Get()) b->Stop();
    // Also drops a pending swap, so the active role stays as it was before the interrupted
    // crossfade.
    KillTweens();
}

// Stops the routine and tweens first, since both reach into the sources destroyed below. Each
// source leaves the pause manager before its object is destroyed, so the manager is not left
// holding it.
void AmbienceSourcePlayer::DestroyModule() {
    StopRoutine(_rebind);
    KillTweens();
    Engine::Tweens::Kill(this);
    for (Engine::Ref<Engine::AudioSource>* source : {&_sourceA, &_sourceB}) {
        if (Engine::AudioSource* live = source->Get()) {
            if (IAudioPauseManager* pause = PauseManager()) pause->UnregisterAudioSource(live);
            Engine::Destroy(live->GetGameObject());
        }
        source->Reset();
    }
    _activeSource.Reset();
    _pendingActiveSource.Reset();
    AudioModuleBase::DestroyModule();
}

}  // namespace KorvaneAudio
