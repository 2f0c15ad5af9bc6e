/*
 * Acts as the audio module's playback front: it owns the sound engine, feeds it requests and
 * forwards control calls to it. Init builds the engine and subscribes to the core's pause manager;
 * LateUpdate then drives the pools until DestroyModule or OnDestroy cleans up. The Play2D and
 * Play3D variants build a request and go through Play, which also starts the effect's extra
 * sounds, and PlaySound wraps the result in a voice handle. Most calls do nothing, or return a
 * neutral value, while the engine is not live.
 */
#include "audio/playback/AudioPlayback.h"

#include <cmath>

#include "audio/core/AudioCore.h"
#include "audio/modules/ActiveListenerManager.h"
#include "audio/playback/SoundEffect.h"
#include "platform/core/FieldReader.h"
#include "platform/tween/Tweens.h"

namespace KorvaneAudio {

// A unique_ptr needs a complete type where it deletes its object, and ActiveListenerManager is one
// here.
AudioPlayback::~AudioPlayback() = default;

// Init copies these values into the engine it builds, so reading them again does not by itself
// change an engine already running.
void AudioPlayback::ReadFields(Engine::FieldReader& fields) {
    initial2DSourcePoolSize = fields.Int("initial2DSourcePoolSize", initial2DSourcePoolSize);
    initial3DSourcePoolSize = fields.Int("initial3DSourcePoolSize", initial3DSourcePoolSize);
    maximumTotalVoices = fields.Int("maximumTotalVoices", maximumTotalVoices);
    visualDebugEnabled = fields.Bool("visualDebugEnabled", visualDebugEnabled);
    resetAfterAd = fields.Bool("resetAfterAd", resetAfterAd);
    default3DBlend = fields.Float("default3DBlend", default3DBlend);
    default3DMinDistance = fields.Float("default3DMinDistance", default3DMinDistance);
    default3DMaxDistance = fields.Float("default3DMaxDistance", default3DMaxDistance);
    default3DSpread = fields.Float("default3DSpread", default3DSpread);
}

// Calling this again while the engine is live changes nothing. Otherwise it builds a new engine,
// but keeps the listener manager and any pause subscription it already has.
void AudioPlayback::Init() {
    // A module torn down with its core gets a fresh engine when a new core uses it.
    if (Live()) return;
    // Without a holder given, its own one finds the scene's listener by the throttled search.
    if (_listenerManager == nullptr) {
        // The unique_ptr owns the manager while _listenerManager merely points at it, so a later
        // Init finds the pointer set and reuses it.
        _ownListenerManager = std::make_unique<ActiveListenerManager>();
        _listenerManager = _ownListenerManager.get();
    }
    _engine = std::make_unique<SoundEffectManager>(_listenerManager, this, GetTransform(), initial2DSourcePoolSize,
                                                   initial3DSourcePoolSize, maximumTotalVoices);
    _engine->SetVisualDebug(visualDebugEnabled);
    // The 3D defaults have to be in place before ApplyDefaults, which takes them over.
    _engine->Default3DBlend = default3DBlend;
    _engine->Default3DMinDistance = default3DMinDistance;
    _engine->Default3DMaxDistance = default3DMaxDistance;
    _engine->Default3DSpread = default3DSpread;
    _engine->ApplyDefaults();

    IAudioCore* core = AudioCore::GetCore();
    IAudioPauseManager* pause = core != nullptr ? core->PauseManager() : nullptr;
    // Both the core and its pause manager may be absent; playback then works without global
    // pausing. The comparison with _pauseManager prevents a second subscription to the same
    // manager, which would run each callback twice.
    if (pause != nullptr && pause != _pauseManager) {
        // The old subscriptions must go before their tokens are overwritten below, or they could
        // no longer be removed.
        Unsubscribe();
        _pauseManager = pause;
        // If the manager is an engine object, a reference to it is kept so that Unsubscribe can
        // tell whether it still exists before calling it.
        Engine::Object* object = dynamic_cast<Engine::Object*>(pause);
        _pauseManagerIsObject = object != nullptr;
        _pauseManagerObject = object;
        // The callbacks capture this, so they must be removed before this object dies. They check
        // Live because the pause manager may fire while the engine is down.
        _pausedSubscription = pause->SubscribeOnAudioPaused([this] {
            if (Live()) _engine->GetVoicePool().PauseAllVoicesGlobally();
        });
        _resumedSubscription = pause->SubscribeOnAudioResumed([this] {
            if (Live()) _engine->GetVoicePool().ResumeAllVoicesGlobally();
        });
    }
}

void AudioPlayback::LateUpdate() {
    if (_engine != nullptr) _engine->UpdatePools();
}

// Can be called repeatedly: the first call clears _pauseManager and later ones return at once. A
// manager that is not an engine object can't be checked, so it has to outlive the subscription.
void AudioPlayback::Unsubscribe() {
    if (_pauseManager == nullptr) return;
    // A pause module that is itself gone has no subscribers left to drop.
    if (!_pauseManagerIsObject || _pauseManagerObject.IsAlive()) {
        _pauseManager->UnsubscribeOnAudioPaused(_pausedSubscription);
        _pauseManager->UnsubscribeOnAudioResumed(_resumedSubscription);
    }
    _pauseManager = nullptr;
    _pauseManagerIsObject = false;
    _pauseManagerObject.Reset();
}

// Unsubscribing first keeps pause events from reaching an engine that is being cleaned up. The
// engine object stays allocated afterwards, and a later Init replaces it once it is not live.
void AudioPlayback::DestroyModule() {
    Unsubscribe();
    if (_engine != nullptr) _engine->Cleanup();
    Engine::Tweens::Kill(this);
    AudioModuleBase::DestroyModule();
}

void AudioPlayback::OnDestroy() {
    // Destroyed without its core: the pools' objects go with this object.
    Unsubscribe();
    // If DestroyModule ran earlier, _engine is still set and Cleanup is called again, so it has to
    // tolerate a second call.
    if (_engine != nullptr) _engine->Cleanup();
}

// ---- play ----------------------------------------------------------------------

Engine::AudioSource* AudioPlayback::Play(const SoundPlayRequest& request) {
    SoundEffect* effect = request.GetEffect();
    if (effect == nullptr || !Live()) return nullptr;
    Engine::AudioSource* source = _engine->Play(request);
    // Runs even when the main sound got no source, so a null result does not mean that nothing was
    // started. The extras' sources are not reported to the caller.
    StartExtraEffects(request);
    return source;
}

void AudioPlayback::StartExtraEffects(const SoundPlayRequest& request) {
    SoundEffect* effect = request.GetEffect();
    if (effect == nullptr || effect->ExtraSoundEffectsEntries.empty() || !Live()) return;
    // References that are no longer usable become null, so the engine isn't handed a destroyed
    // transform.
    Engine::Transform* owner = request.SoundOwner.IsUsable() ? request.SoundOwner.Get() : nullptr;
    Engine::Transform* target = request.TargetTransform.IsUsable() ? request.TargetTransform.Get() : nullptr;
    for (const ExtraSoundEffectEntry& entry : effect->ExtraSoundEffectsEntries) {
        SoundEffect* extra = entry.SoundEffect;
        if (extra == nullptr || extra->IsMarkedForDestroy()) continue;
        if (!request.Is3D) {
            _engine->Play2D(extra, entry.VolumeMultiplier, request.ForceIndex, request.ClipIndex, request.Context,
                            owner, entry.PitchMultiplier, entry.DelayPlayCall);
        } else if (target != nullptr) {
            // A usable target wins over a fixed position, even if the request has both.
            _engine->Play3DWithTransform(extra, target, entry.VolumeMultiplier, owner, request.ForceIndex,
                                         request.ClipIndex, entry.PitchMultiplier, entry.DelayPlayCall);
        } else {
            // Reached also when the target was destroyed in the meantime; without a position the
            // extra plays at the listener.
            const glm::vec3 at = request.HasPosition ? request.Position : _engine->ListenerPosition();
            _engine->Play3DWithPosition(extra, at, entry.VolumeMultiplier, owner, request.ForceIndex,
                                        request.ClipIndex, entry.PitchMultiplier, entry.DelayPlayCall);
        }
    }
}

// Same as Play, but returns a handle to the main voice. An invalid handle means there is no main
// voice to control; extra sounds may still be running.
VoiceHandle AudioPlayback::PlaySound(const SoundPlayRequest& request) {
    Engine::AudioSource* source = Play(request);
    if (source == nullptr || !Live()) return VoiceHandle::Invalid();
    VoicePool& pool = _engine->GetVoicePool();
    // The pool is asked for the voice because the handle identifies it by id and pool, not by
    // source.
    Voice* voice = pool.GetVoiceForSource(source);
    if (voice == nullptr) return VoiceHandle::Invalid();
    return VoiceHandle(voice->Id, &pool, pool.AliveToken());
}

void AudioPlayback::StopSound(const VoiceHandle& handle, float fadeOutDuration) {
    if (Live()) _engine->StopSound(handle, fadeOutDuration);
}

Engine::AudioSource* AudioPlayback::Play2D(SoundEffect* effect, float volumeMultiplier, bool forceSpecificIndex,
                                           int index, SoundContext context, Engine::Transform* owner,
                                           float pitchMultiplier, float playbackCallDelay) {
    // The context is set on the request here; the 3D variants below take no context argument and
    // leave the request's own.
    const SoundPlayRequest request = SoundPlayRequest::Create2D(effect).WithContext(context).WithLegacyArguments(
        volumeMultiplier, forceSpecificIndex, index, owner, pitchMultiplier, playbackCallDelay);
    return Play(request);
}

Engine::AudioSource* AudioPlayback::Play3D(SoundEffect* effect, const glm::vec3& position, float volumeMultiplier,
                                           Engine::Transform* owner, bool forceSpecificIndex, int index,
                                           float pitchMultiplier, float playbackCallDelay) {
    const SoundPlayRequest request = SoundPlayRequest::Create3D(effect, position).WithLegacyArguments(
        volumeMultiplier, forceSpecificIndex, index, owner, pitchMultiplier, playbackCallDelay);
    return Play(request);
}

Engine::AudioSource* AudioPlayback::Play3D(SoundEffect* effect, Engine::Transform* targetTransform,
                                           float volumeMultiplier, Engine::Transform* owner, bool forceSpecificIndex,
                                           int index, float pitchMultiplier, float playbackCallDelay) {
    // Builds the request around the transform instead of a fixed point, so StartExtraEffects can
    // place the extras on the same target.
    const SoundPlayRequest request = SoundPlayRequest::Create3D(effect, targetTransform).WithLegacyArguments(
        volumeMultiplier, forceSpecificIndex, index, owner, pitchMultiplier, playbackCallDelay);
    return Play(request);
}

// ---- forwarding ----------------------------------------------------------------

void AudioPlayback::StopAllSoundEffects(SoundEffect* effect) {
    // Here and in the stop, fade, pause and resume calls below, a null effect or owner makes the
    // call do nothing; it is not read as "all".
    if (effect != nullptr && Live()) _engine->StopAllSoundEffects(effect);
}
void AudioPlayback::FadeOutAndStop(SoundEffect* effect, float durationOverride) {
    if (effect != nullptr && Live()) _engine->FadeOutAndStop(effect, durationOverride);
}
void AudioPlayback::FadeoutStopAllOwnerSounds(Engine::Transform* owner, float durationOverride) {
    if (owner != nullptr && Live()) _engine->StopAllSoundsForOwner(owner, durationOverride);
}
void AudioPlayback::FadeoutStopAllEffectForOwner(SoundEffect* effect, Engine::Transform* owner,
                                                 float durationOverride) {
    // Needs both arguments: it stops one effect for one owner, while the two calls above filter by
    // just one of them.
    if (effect != nullptr && owner != nullptr && Live()) _engine->StopSoundEffectForOwner(effect, owner, durationOverride);
}
void AudioPlayback::ResetPool() {
    if (Live()) _engine->ResetPool();
}
void AudioPlayback::PauseAllSoundEffects(SoundEffect* effect) {
    if (effect != nullptr && Live()) _engine->PauseAllSoundEffects(effect);
}
void AudioPlayback::ResumeAllSoundEffects(SoundEffect* effect) {
    if (effect != nullptr && Live()) _engine->ResumeAllSoundEffects(effect);
}
void AudioPlayback::PauseAllOwnerSounds(Engine::Transform* owner) {
    if (owner != nullptr && Live()) _engine->PauseAllSoundsForOwner(owner);
}
void AudioPlayback::ResumeAllOwnerSounds(Engine::Transform* owner) {
    if (owner != nullptr && Live()) _engine->ResumeAllSoundsForOwner(owner);
}
void AudioPlayback::PauseEffectForOwner(SoundEffect* effect, Engine::Transform* owner) {
    if (effect != nullptr && owner != nullptr && Live()) _engine->PauseSoundEffectForOwner(effect, owner);
}
void AudioPlayback::ResumeEffectForOwner(SoundEffect* effect, Engine::Transform* owner) {
    if (effect != nullptr && owner != nullptr && Live()) _engine->ResumeSoundEffectForOwner(effect, owner);
}

// Asks the listener manager and not the engine, so it still answers when the engine is down.
// Before a manager is set it returns the origin.
glm::vec3 AudioPlayback::GetListenerPosition() {
    return _listenerManager != nullptr ? _listenerManager->GetListenerPosition() : glm::vec3(0.0f);
}

Engine::Transform* AudioPlayback::GetListenerTransform() {
    return _listenerManager != nullptr ? _listenerManager->GetListenerTransform() : nullptr;
}

void AudioPlayback::SetVisualDebug(bool enabled) {
    // Stored even without an engine, so that the next Init passes it on.
    visualDebugEnabled = enabled;
    if (_engine != nullptr) _engine->SetVisualDebug(enabled);
}

void AudioPlayback::MultiplyVolume(SoundEffect* effect, float volumeMultiplier, Engine::Transform* owner,
                                   SoundContext context) {
    // A NaN or infinite factor is refused before it can reach the voices' volumes. Unlike the stop
    // and pause calls, a null effect or owner is passed through for the engine to interpret.
    if (!std::isfinite(volumeMultiplier) || !Live()) return;
    _engine->SetVolume(effect, volumeMultiplier, owner, context);
}

void AudioPlayback::MultiplyPitch(SoundEffect* effect, float pitchMultiplier, Engine::Transform* owner,
                                  SoundContext context) {
    // The same rule as for volume: non-finite factors are dropped, null filters are passed on.
    if (!std::isfinite(pitchMultiplier) || !Live()) return;
    _engine->SetPitch(effect, pitchMultiplier, owner, context);
}

void AudioPlayback::RefreshPlayingInstances(SoundEffect* effect) {
    if (Live()) _engine->RefreshPlayingInstances(effect);
}

void AudioPlayback::RefreshInstancesUsing3DSettings(SoundSettings3D* settings) {
    if (Live()) _engine->RefreshInstancesUsing3DSettings(settings);
}

VoicePool::TrackedSources AudioPlayback::EnumerateTrackedSources() {
    // Tests for a missing engine rather than Live, so an engine that was cleaned up is still
    // asked. _noVoices is a member because the returned view keeps its address.
    if (_engine == nullptr) return VoicePool::TrackedSources(&_noVoices);
    return _engine->EnumerateTrackedSources();
}

const std::vector<Voice*>& AudioPlayback::EnumerateActiveVoices() {
    // The result is a reference, so the empty case needs a vector that outlives the call.
    if (_engine == nullptr) return _noVoices;
    return _engine->GetVoicePool().EnumerateActiveVoices();
}

void AudioPlayback::SetAcousticVolumeGain(Engine::AudioSource* source, float acousticVolumeGain) {
    if (Live()) _engine->SetAcousticVolumeGain(source, acousticVolumeGain);
}

float AudioPlayback::GetBaseVolumeOfSource(Engine::AudioSource* source) {
    // Without a live engine the answer is 1, which leaves a volume multiplied by it unchanged.
    return Live() ? _engine->GetBaseVolumeOfSource(source) : 1.0f;
}

SoundEffect* AudioPlayback::GetEffectForSource(Engine::AudioSource* source) {
    return Live() ? _engine->GetEffectForSource(source) : nullptr;
}

}  // namespace KorvaneAudio
