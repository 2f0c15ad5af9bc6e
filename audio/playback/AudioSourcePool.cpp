/*
 * Makes engine audio sources, hands them out and takes them back for one pool. A new source passes
 * through Create and Return into _free; GetFreeAudioSource pops and activates it, and ForceRelease
 * brings it back through Return. While in use it is listed in _positionTracked or _tracked2D, and
 * the two sizes added give the in-use count. Engine objects can be destroyed from elsewhere, so
 * the raw pointers in _free are looked up in _all, which holds checked references, before they are
 * used.
 */
#include "audio/playback/AudioSourcePool.h"

#include <algorithm>

#include "audio/core/Audio.h"
#include "audio/core/AudioRuntimeFlags.h"
#include "audio/modules/IAudioPauseManager.h"
#include "audio/scene/AirAbsorptionFilterHolder.h"
#include "platform/audio/AudioLowPassFilter.h"
#include "platform/core/Runtime.h"

namespace KorvaneAudio {

namespace {
bool IsLive(const Engine::Ref<Engine::AudioSource>& source) { return source.IsUsable(); }

// Without a current runtime there is nothing to destroy the object with, so the call does nothing.
void DestroyObject(Engine::Object* object) {
    if (object == nullptr) return;
    if (Engine::Runtime* runtime = Engine::Runtime::TryCurrent()) runtime->Destroy(object);
}
}  // namespace

AudioSourcePool::AudioSourcePool(Engine::Transform* parent, const std::string& rootName, int initialSize, bool is3D,
                                 int maximumTotalVoices, bool precreateAirAbsorption)
    : _is3D(is3D),
      _maximumTotalVoices(std::max(1, maximumTotalVoices)),
      _precreateAirAbsorption(precreateAirAbsorption),
      _baseName(is3D ? "AudioSource3D" : "AudioSource2D"),
      _positionTracked(std::size_t(std::max(initialSize, 16))),
      _tracked2D(std::size_t(std::max(initialSize, 16))),
      _pendingRelease(std::size_t(std::max(initialSize, 16))),
      _all(std::size_t(std::max(initialSize, 16))),
      _defaultRolloff(std::make_shared<Engine::AudioCurve>(Engine::AudioCurve::Linear(0.0f, 1.0f, 1.0f, 0.0f))),
      _blend2D(std::make_shared<Engine::AudioCurve>(Engine::AudioCurve::Constant(0.0f))),
      _blend3D(std::make_shared<Engine::AudioCurve>(Engine::AudioCurve::Constant(1.0f))) {
    // Return never lets the list grow past this maximum, so pushing to it never reallocates.
    _free.reserve(std::size_t(_maximumTotalVoices));
    _scratch.reserve(64);
    _root = Engine::GameObject::Create(rootName, parent);
    const int count = std::max(0, initialSize);
    // Each source goes through Return, which also applies the maximum: with an initial size of 16
    // and a maximum of 8, the first 8 are kept and the later 8 are destroyed again. A failed
    // Create ends the loop, leaving a smaller pool.
    for (int i = 0; i < count; ++i) {
        Engine::AudioSource* source = Create();
        if (source == nullptr) break;
        Return(*source);
    }
}

AudioSourcePool::~AudioSourcePool() { Dispose(); }

Engine::Transform* AudioSourcePool::SourcesRoot() const {
    Engine::GameObject* root = _root.Get();
    return root != nullptr ? &root->GetTransform() : nullptr;
}

Engine::AudioSource* AudioSourcePool::Create() {
    Engine::GameObject* root = _root.Get();
    if (root == nullptr || Engine::Runtime::TryCurrent() == nullptr) return nullptr;
    Engine::GameObject* object = Engine::GameObject::Create("-_" + _baseName, &root->GetTransform());
    // Inactive before the source component is added, and it stays so until Take.
    object->SetActive(false);
    auto* source = object->AddComponent<Engine::AudioSource>();
    // Air absorption needs a filter beside every pooled source, off until used.
    if (_precreateAirAbsorption || AudioRuntimeFlags::PrecreateAirAbsorptionLPF) {
        auto* filter = object->AddComponent<Engine::AudioLowPassFilter>();
        filter->SetEnabled(false);
        object->AddComponent<AirAbsorptionFilterHolder>()->SetFilter(filter);
    }
    ResetSource(*source);
    // Listed here before anyone gets the pointer, since ForceRelease ignores sources that _all
    // does not know.
    _all[source] = source;
    if (IAudioPauseManager* pause = Audio::PauseManager()) pause->RegisterAudioSource(source);
    return source;
}

// Every setting that a voice may change has to be put back here, or it carries over into the next
// sound that gets the same source.
void AudioSourcePool::ResetSource(Engine::AudioSource& source) const {
    if (IAudioPauseManager* pause = Audio::PauseManager()) pause->ClearAudioSourceState(&source);
    if (source.IsPlaying() || source.IsPaused()) source.Stop();
    if (Engine::GameObject* object = source.GetGameObject())
        if (auto* holder = object->GetComponent<AirAbsorptionFilterHolder>())
            if (Engine::AudioLowPassFilter* filter = holder->Filter()) filter->SetEnabled(false);
    source.SetClip(nullptr);
    source.SetOutputAudioMixerGroup(nullptr);
    source.SetBypassEffects(false);
    source.SetBypassListenerEffects(false);
    source.SetBypassReverbZones(false);
    source.SetDopplerLevel(0.0f);
    source.SetSpread(0.0f);
    source.SetPriority(128);
    source.SetVolume(1.0f);
    source.SetPitch(1.0f);
    source.SetPanStereo(0.0f);
    source.SetSpatialBlend(_is3D ? 1.0f : 0.0f);
    source.SetReverbZoneMix(1.0f);
    source.SetMute(false);
    source.SetLoop(false);
    source.SetPlayOnAwake(false);
    source.SetIgnoreListenerPause(false);
    source.SetIgnoreListenerVolume(false);
    source.SetMinDistance(1.0f);
    source.SetMaxDistance(500.0f);
    source.SetRolloffMode(Engine::AudioRolloffMode::Logarithmic);
    source.SetAutoVelocityUpdate(true);
    source.SetCustomRolloffCurve(_defaultRolloff);
    // Follows the blend set above: a 3D pool has 1.0 and gets the constant 1 curve, a 2D pool has
    // 0.0 and gets the constant 0 curve.
    source.SetSpatialBlendCurve(source.GetSpatialBlend() < 0.5f ? _blend2D : _blend3D);
    source.SetSpatialize(false);
}

Engine::AudioSource* AudioSourcePool::GetFreeAudioSource(const SoundEffect*, Engine::Transform* targetTransform) {
    // The limit counts sources in use, not sources made, so idle ones do not use it up.
    if (_disposed || InUseCount() >= _maximumTotalVoices) return nullptr;
    Engine::AudioSource* source = nullptr;
    // Takes the most recently returned source first. An entry whose object was destroyed meanwhile
    // is dropped and the next one tried; the pointer itself is only compared until _all confirms
    // it is live.
    while (!_free.empty() && source == nullptr) {
        Engine::AudioSource* candidate = _free.back();
        _free.pop_back();
        const Engine::Ref<Engine::AudioSource>* known = _all.Find(candidate);
        if (known != nullptr && IsLive(*known)) source = candidate;
    }
    if (source == nullptr) source = Create();
    if (source == nullptr) return nullptr;
    Take(*source);
    // The target decides the list, not the kind of pool: a 3D source without a target is tracked
    // in _tracked2D, and FollowedTarget then returns none for it.
    if (targetTransform != nullptr) _positionTracked[source] = targetTransform;
    else _tracked2D[source] = source;
    return source;
}

void AudioSourcePool::Take(Engine::AudioSource& source) {
    // Clears the mark left by the last ForceRelease; if it stayed, this source could not be
    // released again.
    _pendingRelease.Erase(&source);
    if (Engine::GameObject* object = source.GetGameObject()) object->SetActive(true);
}

void AudioSourcePool::ForceRelease(Engine::AudioSource* source) {
    if (_disposed || source == nullptr || _pendingRelease.Contains(source)) return;
    const Engine::Ref<Engine::AudioSource>* known = _all.Find(source);
    if (known == nullptr || !IsLive(*known)) return;  // not ours, or gone
    // Forgetting the source first lowers the in-use count at once. The mark is set before Stop and
    // Return, so a repeated call arriving during either of them ends at the check above.
    Forget(source);
    _pendingRelease[source] = source;
    source->Stop();
    Return(*source);
}

void AudioSourcePool::Forget(Engine::AudioSource* source) {
    _positionTracked.Erase(source);
    _tracked2D.Erase(source);
}

void AudioSourcePool::Return(Engine::AudioSource& source) {
    ResetSource(source);
    Forget(&source);
    if (Engine::GameObject* object = source.GetGameObject()) object->SetActive(false);
    // A full list means this source is surplus, so it is destroyed and not kept. It has already
    // left the tracking lists and no longer counts as in use.
    if (int(_free.size()) >= _maximumTotalVoices) {
        DestroySource(source);
        return;
    }
    _free.push_back(&source);
}

void AudioSourcePool::DestroySource(Engine::AudioSource& source) {
    if (IAudioPauseManager* pause = Audio::PauseManager()) pause->UnregisterAudioSource(&source);
    _all.Erase(&source);
    _pendingRelease.Erase(&source);
    Forget(&source);
    DestroyObject(source.GetGameObject());
}

Engine::Transform* AudioSourcePool::FollowedTarget(const Engine::AudioSource* source) const {
    // The const_cast only matches the key type of the map; the source is not changed.
    const Engine::Ref<Engine::Transform>* target =
        _positionTracked.Find(const_cast<Engine::AudioSource*>(source));
    return target != nullptr ? target->Get() : nullptr;
}

void AudioSourcePool::CleanupDestroyedSources() {
    if (_disposed) return;
    // A source can only have gone if some object was marked for destruction
    // since the last look, which moves the hierarchy version.
    const std::uint64_t version = Engine::GameObject::HierarchyVersion();
    if (version == _checkedVersion) return;
    _checkedVersion = version;
    // Dead sources are collected first and erased afterwards, so _all is not changed while it is
    // being walked.
    _scratch.clear();
    _all.ForEach([this](Engine::AudioSource* source, Engine::Ref<Engine::AudioSource>& ref) {
        if (!IsLive(ref)) _scratch.push_back(source);
    });
    // These pointers may refer to destroyed objects. They serve as keys to compare and must not be
    // dereferenced.
    for (Engine::AudioSource* source : _scratch) {
        _all.Erase(source);
        _pendingRelease.Erase(source);
        Forget(source);
        _free.erase(std::remove(_free.begin(), _free.end(), source), _free.end());
    }
    _scratch.clear();
}

void AudioSourcePool::Dispose() {
    if (_disposed) return;
    // Set before anything is torn down, so GetFreeAudioSource and ForceRelease do nothing from
    // here on.
    _disposed = true;
    IAudioPauseManager* pause = Audio::PauseManager();
    // Covers the idle sources only. Those in use are children of the root object, which is
    // destroyed last.
    for (Engine::AudioSource* source : _free) {
        const Engine::Ref<Engine::AudioSource>* known = _all.Find(source);
        if (known == nullptr || !IsLive(*known)) continue;
        if (pause != nullptr) pause->UnregisterAudioSource(source);
        DestroyObject(source->GetGameObject());
    }
    _free.clear();
    _positionTracked.Clear();
    _tracked2D.Clear();
    _pendingRelease.Clear();
    _all.Clear();
    DestroyObject(_root.Get());
    _root.Reset();
}

}  // namespace KorvaneAudio
