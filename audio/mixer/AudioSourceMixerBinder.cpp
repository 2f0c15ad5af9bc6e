/*
 * Puts audio sources onto groups of the canonical mixer through two components that share no state
 * but follow the same course. Enabling binds at once if the mixer exists and otherwise starts a
 * routine that polls for it; disabling stops that routine. They differ on failure:
 * AudioSourceMixerBinder leaves the source's group alone when it finds none, while
 * LooseAudioSourceMixerPathResolver writes the null it got.
 */
#include "audio/mixer/AudioSourceMixerBinder.h"

#include "audio/mixer/MixerGuard.h"
#include "audio/mixer/MixerRoutingResolver.h"
#include "platform/assets/AssetCatalogue.h"
#include "platform/audio/AudioMixerGroup.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/FieldReader.h"
#include "platform/core/GameObject.h"

namespace KorvaneAudio {

void AudioSourceMixerBinder::ReadFields(Engine::FieldReader& fields) {
    groupPath = fields.String("groupPath", groupPath);
    rebindOnEnable = fields.Bool("rebindOnEnable", rebindOnEnable);
    // The fallback is a group asset of the catalogue (any mixer's).
    const std::string fallback = fields.String("groupFallback");
    if (!fallback.empty())
        if (Engine::AssetCatalogue* catalogue = Engine::AssetCatalogue::TryCurrent()) {
            Engine::AssetHandle handle = catalogue->LoadAsset<Engine::AudioMixerGroup>(fallback);
            if (handle.IsValid()) groupFallback = handle.ResultAs<Engine::AudioMixerGroup>();
            // The group is taken out before the move empties the local handle; the member then
            // keeps the handle for as long as the component has it.
            _fallbackHandle = std::move(handle);
        }
}

void AudioSourceMixerBinder::Awake() {
    if (Engine::GameObject* object = GetGameObject()) _source = object->GetComponent<Engine::AudioSource>();
}

void AudioSourceMixerBinder::OnEnable() {
    // With rebindOnEnable off, one successful bind is enough for later enables. A bind that failed
    // left _bound false, so the next enable tries again.
    if (_bound && !rebindOnEnable) return;
    BindOrWait();
}

void AudioSourceMixerBinder::OnDisable() {
    StopRoutine(_wait);
    _wait = {};
}

void AudioSourceMixerBinder::BindOrWait() {
    if (MixerGuard::CanonicalMixer() != nullptr) {
        Bind();
        return;
    }
    // A second call before the mixer loads replaces the pending wait, so two routines never run
    // side by side. A disabled component gets an empty handle and relies on its next OnEnable.
    StopRoutine(_wait);
    _wait = IsActiveAndEnabled() ? StartRoutine(WaitForMixer()) : Engine::RoutineHandle{};
}

Engine::Routine AudioSourceMixerBinder::WaitForMixer() {
    while (MixerGuard::CanonicalMixer() == nullptr) co_yield nullptr;
    Bind();
    _wait = {};
}

void AudioSourceMixerBinder::Bind() {
    Engine::AudioMixerGroup* group = MixerRoutingResolver::NormalizeGroup(groupFallback.Get(), groupPath);
    Engine::AudioSource* source = _source.Get();
    if (group == nullptr || source == nullptr) return;
    source->SetOutputAudioMixerGroup(group);
    _bound = true;
}

void AudioSourceMixerBinder::Rebind() {
    // Needed when no mixer exists yet and the component is disabled: with rebindOnEnable off, a
    // _bound left true would make the next OnEnable return and keep the old route.
    _bound = false;
    BindOrWait();
}

void AudioSourceMixerBinder::SetGroupPath(std::string newPath) {
    groupPath = std::move(newPath);
    Rebind();
}

void LooseAudioSourceMixerPathResolver::ReadFields(Engine::FieldReader& fields) {
    fields.Reference("source", source);
    outputPath = fields.String("outputPath", outputPath);
}

void LooseAudioSourceMixerPathResolver::OnEnable() {
    BindNow();
    Engine::AudioSource* target = source.Get();
    // Once the mixer exists, a null group means the path matched nothing, and a wait would only
    // repeat the same lookup.
    if (target != nullptr && target->GetOutputAudioMixerGroup() == nullptr && MixerGuard::CanonicalMixer() == nullptr) {
        StopRoutine(_waitRoutine);
        _waitRoutine = StartRoutine(WaitForMixer());
    }
}

void LooseAudioSourceMixerPathResolver::OnDisable() {
    StopRoutine(_waitRoutine);
    _waitRoutine = {};
}

Engine::Routine LooseAudioSourceMixerPathResolver::WaitForMixer() {
    while (MixerGuard::CanonicalMixer() == nullptr) co_yield nullptr;
    BindNow();
    _waitRoutine = {};
}

void LooseAudioSourceMixerPathResolver::BindNow() {
    if (source.Get() == nullptr)
        if (Engine::GameObject* object = GetGameObject()) source = object->GetComponent<Engine::AudioSource>();
    Engine::AudioSource* target = source.Get();
    if (target == nullptr) return;
    // A path that does not resolve clears whatever group the source had before.
    target->SetOutputAudioMixerGroup(MixerRoutingResolver::ResolveByPath(outputPath));
}

}  // namespace KorvaneAudio
