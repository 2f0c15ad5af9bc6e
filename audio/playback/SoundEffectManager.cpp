/*
 * Turns play requests into pooled audio voices and keeps them up to date until they stop. Requests
 * enter through Play, which starts them at once, parks them with a due time, or puts them in a
 * per-effect queue; the three routes meet again in PlayAudio, which checks limits, obtains a
 * source and hands it to ExecutePlay. Concurrency slots are shared between the limiter and the
 * voices, so a slot taken on the way in must be bound to a voice or handed back. UpdatePools is
 * the periodic step that drives timers, queues, fades and the voice pool, and Cleanup ends the
 * object's working life.
 */
#include "audio/playback/SoundEffectManager.h"

#include <algorithm>
#include <cmath>

#include "audio/core/AudioCore.h"
#include "audio/modules/IActiveListenerManager.h"
#include "audio/modules/IAudioPauseManager.h"
#include "audio/playback/SoundEffect.h"
#include "audio/playback/SoundSettings3D.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"

namespace KorvaneAudio {

namespace {
// Yields 0 for a missing source or clip, so callers can treat that the same as an empty clip:
// ExecutePlay then gets a fade of 0 and PromoteVirtualVoice skips its seek.
float ClipLength(const Engine::AudioSource* source) {
    const Engine::AudioClip* clip = source != nullptr ? source->GetClip() : nullptr;
    return clip != nullptr ? clip->GetLength() : 0.0f;
}

bool IsApproximatelyZero(float value) { return std::abs(value) < 1e-6f; }
}  // namespace

// The voice pool receives raw pointers to both source pools, and the fade manager a reference to
// the voice pool, so the members must be declared in that order in the class. Both source pools
// and the voice pool are given the same maximumTotalVoices.
SoundEffectManager::SoundEffectManager(IActiveListenerManager* listenerManager, Engine::Component* routineHost,
                                       Engine::Transform* parent, int initial2DSize, int initial3DSize,
                                       int maximumTotalVoices)
    : _listenerManager(listenerManager),
      _routineHost(routineHost),
      _pool2D(std::make_unique<AudioSourcePool>(parent, "AudioSources2D", initial2DSize, false, maximumTotalVoices,
                                                false)),
      _pool3D(std::make_unique<AudioSourcePool>(parent, "AudioSources3D", initial3DSize, true, maximumTotalVoices,
                                                false)),
      _voicePool(std::make_unique<VoicePool>(_pool2D.get(), _pool3D.get(), maximumTotalVoices)),
      _configurator(listenerManager),
      _fadeManager(std::make_unique<FadeManager>(*_voicePool)),
      _debugManager(listenerManager),
      _clipMemory(64),
      _queues(16) {
    _clipKeysToRemove.reserve(64);
    _runningQueues.reserve(16);
    _queueStore.reserve(16);
    _freeQueues.reserve(16);
    _delayedPlays.reserve(64);
    _delayedCompletions.reserve(64);
    _scratch.reserve(128);
    ApplyDefaults();
    // The callbacks capture this, so the object must stay at the same address while they are
    // installed. Cleanup removes them once the voice pool has been disposed.
    _voicePool->OnVoiceReleased = [this](Voice& voice) { HandleVoiceReleased(voice); };
    _voicePool->OnPromoteVirtualVoice = [this](Voice& voice) { return PromoteVirtualVoice(voice); };
    _voicePool->OnCheckWithinMaxDistance = [this](Voice& voice, const glm::vec3& position) {
        return CheckVoiceWithinMaxDistance(voice, position);
    };
    _voicePool->OnCheckWithinScaledDistance = [this](Voice& voice, const glm::vec3& position, float scale) {
        return CheckVoiceWithinScaledDistance(voice, position, scale);
    };
    _voicePool->OnFadeOutToVirtual = [this](Voice& voice) { HandleFadeOutToVirtual(voice); };
}

SoundEffectManager::~SoundEffectManager() { Cleanup(); }

// Copies the manager's 3D defaults into the configurator. It is called from the constructor, so a
// later change to a manager default does not reach the configurator without another call.
void SoundEffectManager::ApplyDefaults() {
    _configurator.Default3DBlend = Default3DBlend;
    _configurator.Default3DMinDistance = Default3DMinDistance;
    _configurator.Default3DMaxDistance = Default3DMaxDistance;
    _configurator.Default3DSpread = Default3DSpread;
}

// Looked up afresh on each call rather than stored, and null while there is no core. PlayAudio
// takes a null manager to mean not paused.
IAudioPauseManager* SoundEffectManager::PauseManager() const {
    IAudioCore* core = AudioCore::GetCore();
    return core != nullptr ? core->PauseManager() : nullptr;
}

// ---- entry ---------------------------------------------------------------------

Engine::AudioSource* SoundEffectManager::Play(const SoundPlayRequest& request) {
    SoundEffect* effect = request.GetEffect();
    if (_disposed || effect == nullptr) return nullptr;
    if (effect->QueueThisSound) {
        Enqueue(request);
        return nullptr;
    }
    if (request.PlaybackCallDelay <= 0.0f) return PlayAudio(request);
    _delayedPlays.push_back(PendingPlay{request, Engine::Time::RealtimeSinceStartup() + request.PlaybackCallDelay});
    return nullptr;
}

// Packs the loose arguments into one request, so this form passes through the same queue, delay
// and limit rules as the others.
Engine::AudioSource* SoundEffectManager::Play2D(SoundEffect* effect, float volumeMultiplier, bool forceSpecificIndex,
                                                int index, SoundContext context, Engine::Transform* owner,
                                                float pitchMultiplier, float playbackCallDelay) {
    const SoundPlayRequest request = SoundPlayRequest::Create2D(effect).WithContext(context).WithLegacyArguments(
        volumeMultiplier, forceSpecificIndex, index, owner, pitchMultiplier, playbackCallDelay);
    return Play(request);
}

// The position is fixed at the time of the call. PlayAudio writes it to the source's transform
// once, when the sound starts.
Engine::AudioSource* SoundEffectManager::Play3DWithPosition(SoundEffect* effect, const glm::vec3& position,
                                                            float volumeMultiplier, Engine::Transform* owner,
                                                            bool forceSpecificIndex, int index, float pitchMultiplier,
                                                            float playbackCallDelay) {
    const SoundPlayRequest request = SoundPlayRequest::Create3D(effect, position).WithLegacyArguments(
        volumeMultiplier, forceSpecificIndex, index, owner, pitchMultiplier, playbackCallDelay);
    return Play(request);
}

// Passes a transform instead of a position. PlayAudio hands it to the source pool, provided it is
// still usable when a queued or delayed request finally runs.
Engine::AudioSource* SoundEffectManager::Play3DWithTransform(SoundEffect* effect, Engine::Transform* target,
                                                             float volumeMultiplier, Engine::Transform* owner,
                                                             bool forceSpecificIndex, int index,
                                                             float pitchMultiplier, float playbackCallDelay) {
    const SoundPlayRequest request = SoundPlayRequest::Create3D(effect, target).WithLegacyArguments(
        volumeMultiplier, forceSpecificIndex, index, owner, pitchMultiplier, playbackCallDelay);
    return Play(request);
}

// ---- queues and delays ---------------------------------------------------------

void SoundEffectManager::Enqueue(const SoundPlayRequest& request) {
    const SoundEffect* key = request.GetEffect();
    RequestQueue*& slot = _queues[key];
    if (slot == nullptr) {
        if (!_freeQueues.empty()) {
            slot = _freeQueues.back();
            _freeQueues.pop_back();
        } else {
            // The store owns the queues through unique_ptr, so the raw pointers held in the map,
            // the running list and the free list stay valid when the store's vector grows.
            _queueStore.push_back(std::make_unique<RequestQueue>());
            slot = _queueStore.back().get();
        }
        slot->key = key;
        slot->effect = const_cast<SoundEffect*>(key);
    }
    RequestQueue& queue = *slot;
    const std::size_t length = std::size_t(key->QueueLength());
    // The ring grows when the effect's queue length exceeds its present size. With 2 items, head 1
    // and a new length of 4, old index 1 moves to 0 and old index 0 to 1, so the oldest request is
    // first and head can restart at 0.
    if (queue.items.size() < length) {
        // Unroll the ring into the larger buffer.
        std::vector<SoundPlayRequest> grown(length);
        for (std::size_t i = 0; i < queue.count; ++i) grown[i] = queue.items[(queue.head + i) % queue.items.size()];
        queue.items.swap(grown);
        queue.head = 0;
    }
    const std::size_t capacity = queue.items.size();
    // Example with length and capacity 3, head 1 and count 3: the request at index 1 is given up,
    // head becomes 2 and count 2, and the new request goes to (2 + 2) % 3 = 1, the place just
    // freed.
    if (queue.count >= length) {
        // Full: the oldest waiting request makes room.
        queue.head = (queue.head + 1) % capacity;
        --queue.count;
    }
    queue.items[(queue.head + queue.count) % capacity] = request;
    ++queue.count;
    // A queue that has just given out its last request stays running until its wait is over. A
    // request arriving in that gap therefore joins it and keeps the minimum spacing, rather than
    // starting immediately.
    if (!queue.running) {
        queue.running = true;
        _runningQueues.push_back(&queue);
        if (!StepQueue(queue)) RecycleQueue(queue);
    }
}

// Releases at most one playable request. True means one was sent on and a new wait has begun, even
// if the queue is now empty; false means nothing was left, and the caller must recycle the queue.
bool SoundEffectManager::StepQueue(RequestQueue& queue) {
    queue.lastStepFrame = Engine::Time::FrameCount();
    while (queue.count > 0) {
        const std::size_t capacity = queue.items.size();
        SoundPlayRequest request = queue.items[queue.head];
        // The slot is blanked so the ring does not hold on to the old request's data, and head and
        // count are updated before the sound starts, so the ring is already consistent while
        // playback code runs.
        queue.items[queue.head] = SoundPlayRequest();
        queue.head = (queue.head + 1) % capacity;
        --queue.count;
        SoundEffect* effect = request.GetEffect();
        if (effect == nullptr) continue;  // skipped without a wait
        StartDelayedPlay(request);
        // The wait counts from the release out of the queue, not from the audible start. At time
        // scale 1, a gap of 0.2 s and a call delay of 0.5 s release two requests at 0 and 0.2 s
        // and play them at 0.5 and 0.7 s.
        queue.resumeAt = Engine::Time::ScaledTime() + effect->MinimumTimeBetweenQueuedSoundsOfThisType;
        return true;
    }
    return false;
}

// Detaches the queue from the running list and the map, then empties it for reuse by another
// effect. The map entry must be erased before key is cleared, since key is what finds it. The
// items vector keeps its size, which spares a new allocation later.
void SoundEffectManager::RecycleQueue(RequestQueue& queue) {
    queue.running = false;
    _runningQueues.erase(std::remove(_runningQueues.begin(), _runningQueues.end(), &queue), _runningQueues.end());
    _queues.Erase(queue.key);
    for (std::size_t i = 0; i < queue.items.size(); ++i) queue.items[i] = SoundPlayRequest();
    queue.head = queue.count = 0;
    queue.key = nullptr;
    queue.effect.Reset();
    _freeQueues.push_back(&queue);
}

// Applies the request's own delay once it has left the queue. It does not go back through Play,
// which would see QueueThisSound and queue the request again.
void SoundEffectManager::StartDelayedPlay(const SoundPlayRequest& request) {
    if (request.PlaybackCallDelay <= 0.0f) {
        PlayAudio(request);
        return;
    }
    _delayedPlays.push_back(PendingPlay{request, Engine::Time::RealtimeSinceStartup() + request.PlaybackCallDelay});
}

// Runs due plays first, then due completions, then the queues. The first two compare against the
// real-time clock they were stamped with, while queue waits use scaled time.
void SoundEffectManager::RunTimers() {
    const double now = Engine::Time::RealtimeSinceStartup();
    for (std::size_t i = 0; i < _delayedPlays.size();) {
        if (_delayedPlays[i].due > now) {
            ++i;
            continue;
        }
        // The request is moved out and the last entry takes its place, so removal needs no
        // shifting. The index stays put because the entry swapped in has not been checked yet.
        // Requests due in the same call may therefore run in a different order from the one they
        // were added in.
        SoundPlayRequest request = std::move(_delayedPlays[i].request);
        _delayedPlays[i] = std::move(_delayedPlays.back());
        _delayedPlays.pop_back();
        if (!_disposed && request.GetEffect() != nullptr) PlayAudio(request);
    }
    for (std::size_t i = 0; i < _delayedCompletions.size();) {
        if (_delayedCompletions[i].due > now) {
            ++i;
            continue;
        }
        DelayedPlayRequest play = std::move(_delayedCompletions[i].play);
        _delayedCompletions[i] = std::move(_delayedCompletions.back());
        _delayedCompletions.pop_back();
        CompleteDelayedPlay(play);
    }
    const float scaledNow = Engine::Time::ScaledTime();
    const std::int64_t frame = Engine::Time::FrameCount();
    // Walks backwards because RecycleQueue erases from this list: entries that shift down have
    // already been visited. The bounds check covers the case where the list shrinks by more than
    // one during a step.
    for (std::size_t i = _runningQueues.size(); i-- > 0;) {
        if (i >= _runningQueues.size()) continue;
        RequestQueue& queue = *_runningQueues[i];
        // A scaled wait always lasts into a later frame and stands still at time scale 0.
        if (queue.lastStepFrame == frame || scaledNow < queue.resumeAt) continue;
        if (!StepQueue(queue)) RecycleQueue(queue);
    }
}

// ---- immediate play ------------------------------------------------------------

bool SoundEffectManager::PrepareSlot(const SoundPlayRequest& request, bool& reserved, Voice*& virtualToReplace) {
    reserved = false;
    virtualToReplace = nullptr;
    if (_limiter.CanReserveSlot(request)) {
        reserved = true;
        return true;
    }
    const SoundEffect* effect = request.GetEffect();
    if (effect != nullptr && effect->Loop) virtualToReplace = FindVirtualVoiceToReplace(request);
    return virtualToReplace != nullptr;
}

// Settles the reservation once a source is ready, so a virtual voice is not given up for a play
// that fails earlier. The limiter is asked again first, because a slot may have come free since
// PrepareSlot, for instance through a stolen voice; then the virtual voice can stay.
bool SoundEffectManager::FinalizeSlot(const SoundPlayRequest& request, Voice* virtualToReplace, bool& reserved) {
    if (virtualToReplace == nullptr) return reserved;
    if (_limiter.CanReserveSlot(request)) {
        reserved = true;
        return true;
    }
    // The release reaches HandleVoiceReleased, which returns the slot to the limiter. That has to
    // happen before the second CanReserveSlot call, or the same full limit would be met again.
    _voicePool->Release(virtualToReplace);  // returns its own reservation
    reserved = _limiter.CanReserveSlot(request);
    return reserved;
}

// Undoes a play that has a source but no voice yet. The flag and the source pointer are cleared as
// they are dealt with, so a second call would not return the slot or the source twice.
void SoundEffectManager::Abort(ExecutePlayContext& context) {
    if (context.ReservedConcurrencySlot) {
        _limiter.ReleaseSlotFromRequest(context.Request);
        context.ReservedConcurrencySlot = false;
    }
    if (context.Source != nullptr && context.Pool != nullptr) context.Pool->ForceRelease(context.Source);
    context.Source = nullptr;
}

// Checks that take nothing come first, then the concurrency slot, then the source. From the point
// where a slot or source is held, each failing exit must give it back.
Engine::AudioSource* SoundEffectManager::PlayAudio(const SoundPlayRequest& request) {
    SoundEffect* effect = request.GetEffect();
    if (_disposed || effect == nullptr) return nullptr;
    if (IAudioPauseManager* pause = PauseManager(); pause != nullptr && pause->IsPaused()) return nullptr;
    if (!effect->Enabled) return nullptr;
    // Loops skip the minimum delay, both here and where it is recorded after a successful start.
    if (!effect->Loop && !_limiter.CanPlayByMinimumDelay(request)) return nullptr;
    if (!_voicePool->HasCapacity()) return nullptr;

    if (request.Is3D) {
        const Engine::Transform* target = request.TargetTransform.IsUsable() ? request.TargetTransform.Get() : nullptr;
        if (!_configurator.IsSoundWithinMaxDistance(effect, request.HasPosition, request.Position, target)) {
            // A loop that starts out of range is kept as a virtual voice so it can become audible
            // later. A one-shot out of range is simply dropped. Null is returned in both cases,
            // since neither has a source.
            if (effect->Loop && !effect->IgnoreDistanceCheck) TryAllocateVirtualVoice(request);
            return nullptr;
        }
    }

    bool reserved = false;
    Voice* virtualToReplace = nullptr;
    // With PlayDelayed the slot is not requested until CompleteDelayedPlay, so a sound still
    // waiting to be heard does not count against the concurrency limit.
    if (!effect->PlayDelayed && !PrepareSlot(request, reserved, virtualToReplace)) return nullptr;

    AudioSourcePool* pool = request.Is3D ? _pool3D.get() : _pool2D.get();
    Engine::Transform* target = request.TargetTransform.IsUsable() ? request.TargetTransform.Get() : nullptr;
    Engine::AudioSource* source = pool->GetFreeAudioSource(effect, target);
    if (source == nullptr) {
        // Makes one attempt to free a voice and then asks the pool again. The retry can still come
        // back empty, because the voice pool spans both the 2D and 3D source pools; hence the
        // second null check.
        if (_voicePool->TryStealVoice(int(effect->StealPriority), ListenerPosition()) != nullptr)
            source = pool->GetFreeAudioSource(effect, target);
        if (source == nullptr) {
            if (reserved) _limiter.ReleaseSlotFromRequest(request);
            return nullptr;
        }
    }

    ExecutePlayContext context{request, source, pool, reserved};
    const int clipIndex = DetermineClipIndex(effect, request.ForceIndex, request.ClipIndex);
    if (clipIndex < 0) {
        Abort(context);
        return nullptr;
    }
    // A usable target transform takes precedence over a stored position.
    if (request.HasPosition && target == nullptr) source->GetTransform()->SetPosition(request.Position);

    _configurator.ConfigureAudioSource(source, effect, request.PitchMultiplier, clipIndex);
    _configurator.ConfigureSpatial(source, effect, request.Is3D);
    _configurator.ConfigureReverb(effect, source);
    // Applied after the configurator calls so that the request's own mixer group has the last
    // word.
    if (request.MixerGroupOverride.IsUsable()) source->SetOutputAudioMixerGroup(request.MixerGroupOverride.Get());

    // At zero pitch playback would not advance. Refusing it here also protects ExecutePlay, which
    // divides the clip length by the pitch.
    if (source->GetClip() == nullptr || IsApproximatelyZero(source->GetPitch())) {
        Abort(context);
        return nullptr;
    }

    if (!effect->PlayDelayed) {
        if (!FinalizeSlot(request, virtualToReplace, context.ReservedConcurrencySlot)) {
            Abort(context);
            return nullptr;
        }
    }

    // ExecutePlay does its own Abort on failure, so nothing is left to return here. The minimum
    // delay is recorded after success, so a refused attempt does not hold back the next one.
    if (!ExecutePlay(context)) return nullptr;
    if (!effect->Loop) _limiter.RecordMinimumDelay(request);

    if (_visualDebug) {
        if (request.HasPosition) _debugManager.SpawnDebugText(effect->GetName(), request.Position);
        else if (target != nullptr) _debugManager.SpawnDebugText(effect->GetName(), target->GetPosition());
        else _debugManager.SpawnDebugText(effect->GetName());
    }
    return source;
}

// Returns -1 when there is no clip to play or a forced index is out of range; callers then give up
// the play. A forced index does not touch the no-repeat memory.
int SoundEffectManager::DetermineClipIndex(const SoundEffect* effect, bool forceSpecificIndex, int clipIndex) {
    if (effect == nullptr) return -1;
    const int count = int(effect->Clips.size());
    if (count == 0 || forceSpecificIndex) return count > 0 && clipIndex >= 0 && clipIndex < count ? clipIndex : -1;
    int index = Engine::Random::Range(0, count);
    if (effect->PlayMode == SoundEffect::Mode::RandomButNoRepeat && count >= 2) {
        ClipMemory& memory = _clipMemory[effect];
        // Steps forward from the last pick by 1 to count - 1, which cannot land on the same clip
        // again. With 4 clips and last = 2, steps of 1, 2 and 3 give 3, 0 and 1. A negative last
        // means no earlier pick, so the plain random draw stands.
        if (memory.last >= 0) index = (memory.last + Engine::Random::Range(1, count)) % count;
        memory.last = index;
        memory.effect = const_cast<SoundEffect*>(effect);
    }
    return index;
}

// Joins the source to a voice and starts it. The volume, including the silent start of a fade-in,
// is applied before playback begins, so no full-volume sound slips out ahead of the fade.
bool SoundEffectManager::ExecutePlay(ExecutePlayContext& context) {
    SoundEffect* effect = context.Request.GetEffect();
    Engine::AudioSource* source = context.Source;
    float fadeIn = 0.0f;
    if (effect->EnableFadeIn) {
        const float pitch = std::abs(source->GetPitch());
        // Limits the fade to 95% of the real playing time, so full volume is reached before the
        // clip ends. A 2 s clip at pitch 2 lasts 1 s, which caps the fade at 0.95 s. The absolute
        // value keeps this right for negative pitch.
        fadeIn = std::min(effect->FadeInDuration, 0.95f * ClipLength(source) / pitch);
    }
    Voice* voice = _voicePool->Allocate(context.Request, source, context.Pool);
    if (voice == nullptr) {
        Abort(context);
        return false;
    }
    voice->BaseVolume = effect->Volume * context.Request.VolumeMultiplier;
    voice->FadeVolumeGain = fadeIn > 0.0f ? 0.0f : 1.0f;
    voice->BasePitch = source->GetPitch();
    voice->ApplyVolume();

    if (effect->PlayDelayed) {
        const float delay = Engine::Random::Range(effect->PlayDelayedSlider.x, effect->PlayDelayedSlider.y);
        source->PlayDelayed(delay);
        // The voice is held against release while its source waits to sound; CompleteDelayedPlay
        // lifts this. The pending entry stores the voice's Id rather than its pointer, so the
        // voice is looked up again when the delay ends.
        _voicePool->PreventRelease(voice);
        DelayedPlayRequest play{voice->Id, context.Request, delay, fadeIn};
        _delayedCompletions.push_back(PendingCompletion{play, Engine::Time::RealtimeSinceStartup() + delay});
        return true;
    }
    source->Play();
    // From here the voice owns the slot, and HandleVoiceReleased gives it back when the voice
    // goes. Without the flag the slot would stay taken.
    if (context.ReservedConcurrencySlot) {
        voice->HasConcurrencyReservation = true;
        _limiter.BindVoicePositionKey(*voice, context.Request);
    }
    if (fadeIn > 0.0f) _fadeManager->HandleFadeIn(voice, fadeIn);
    return true;
}

// Second half of a PlayDelayed start, run by RunTimers once the delay has passed. It now asks for
// the concurrency slot; if none can be had, the voice is released instead of being allowed to play
// on.
void SoundEffectManager::CompleteDelayedPlay(const DelayedPlayRequest& play) {
    if (_disposed) return;
    Voice* voice = _voicePool->ResolveVoice(play.VoiceId);
    if (voice == nullptr || voice->GetSource() == nullptr) return;
    _voicePool->AllowRelease(voice);
    SoundEffect* effect = play.PlayRequest.GetEffect();
    bool reserved = false;
    Voice* virtualToReplace = nullptr;
    if (effect != nullptr && PrepareSlot(play.PlayRequest, reserved, virtualToReplace) &&
        FinalizeSlot(play.PlayRequest, virtualToReplace, reserved)) {
        voice->HasConcurrencyReservation = true;
        _limiter.BindVoicePositionKey(*voice, play.PlayRequest);
        if (effect->EnableFadeIn) {
            // The gain is pulled to zero again before the fade starts, so the sound rises from
            // silence from this moment.
            voice->FadeVolumeGain = 0.0f;
            voice->ApplyVolume();
            _fadeManager->HandleFadeIn(voice, play.FadeInDuration);
        } else {
            voice->FadeVolumeGain = 1.0f;
            voice->ApplyVolume();
        }
        return;
    }
    if (reserved) _limiter.ReleaseSlotFromRequest(play.PlayRequest);
    // The voice has no reservation at this point, so HandleVoiceReleased returns early and the
    // limiter's count is left alone.
    _voicePool->Release(voice);  // stops its source
}

// A higher StealPriority number means easier to replace. For an incoming 3, voices at 2, 3 and 5
// in the same concurrency scope leave 3 and 5 as candidates, and 5 is chosen. On a tie the voice
// found first is kept.
Voice* SoundEffectManager::FindVirtualVoiceToReplace(const SoundPlayRequest& request) {
    const SoundEffect* effect = request.GetEffect();
    if (effect == nullptr) return nullptr;
    const int incoming = int(effect->StealPriority);
    Voice* best = nullptr;
    for (Voice* voice : _voicePool->GetVirtualVoices()) {
        if (!voice->IsActive || voice->StealPriority == int(StealPriority::NeverSteal)) continue;
        if (voice->StealPriority < incoming || !_limiter.MatchesConcurrencyScope(*voice, request)) continue;
        if (best == nullptr || voice->StealPriority > best->StealPriority) best = voice;
    }
    return best;
}

// A virtual voice holds a concurrency slot like an audible one. PromoteVirtualVoice can then reuse
// that slot without asking the limiter.
void SoundEffectManager::TryAllocateVirtualVoice(const SoundPlayRequest& request) {
    if (!_limiter.CanReserveSlot(request)) return;
    Voice* voice = _voicePool->AllocateVirtual(request);
    if (voice == nullptr) {
        _limiter.ReleaseSlotFromRequest(request);
        return;
    }
    voice->HasConcurrencyReservation = true;
    _limiter.BindVoicePositionKey(*voice, request);
}

// ---- voice pool callbacks ------------------------------------------------------

void SoundEffectManager::HandleVoiceReleased(Voice& voice) {
    if (!voice.HasConcurrencyReservation) return;
    // Cleared before the slot is handed back, so one reservation cannot be returned twice for the
    // same voice.
    voice.HasConcurrencyReservation = false;
    _limiter.ReleaseSlotFromVoice(&voice);
}

bool SoundEffectManager::CheckVoiceWithinMaxDistance(Voice& voice, const glm::vec3& position) {
    const SoundEffect* effect = voice.GetEffect();
    if (effect == nullptr) return false;
    return _configurator.IsSoundWithinScaledMaxDistance(effect, position, 1.0f);
}

bool SoundEffectManager::CheckVoiceWithinScaledDistance(Voice& voice, const glm::vec3& position, float scale) {
    const SoundEffect* effect = voice.GetEffect();
    if (effect == nullptr) return false;
    return _configurator.IsSoundWithinScaledMaxDistance(effect, position, scale);
}

// Voices already fading to virtual are left alone, so repeated calls do not restart the fade.
void SoundEffectManager::HandleFadeOutToVirtual(Voice& voice) {
    if (!voice.IsActive || voice.IsFadingToVirtual) return;
    const SoundEffect* effect = voice.GetEffect();
    const Engine::AudioSource* source = voice.GetSource();
    if (effect != nullptr && effect->VirtualizeMaxDistance > 0.0f && effect->SoundSettings3D != nullptr &&
        source != nullptr) {
        const glm::vec3 offset = source->GetTransform()->GetPosition() - ListenerPosition();
        const float audible = effect->SoundSettings3D->MaxDistance;
        // Compares squared distances, which avoids a square root. With an audible distance of 20,
        // a source 25 away gives 625 > 400, so it goes virtual at once; a fade there could not be
        // heard.
        if (glm::dot(offset, offset) > audible * audible) {
            _voicePool->VirtualizeVoice(&voice);  // already out of earshot
            return;
        }
    }
    _fadeManager->FadeOutToVirtual(&voice, effect != nullptr ? effect->VirtualizeFadeOut
                                                               : VoicePool::DefaultVirtualizeFadeOut);
}

// Gives a virtual voice a real source again. On false the voice stays virtual: a slot or source
// obtained during this call is returned, while a reservation the voice already held is kept.
bool SoundEffectManager::PromoteVirtualVoice(Voice& voice) {
    SoundEffect* effect = voice.GetEffect();
    if (!voice.IsActive || !voice.IsVirtual || effect == nullptr) return false;
    const SoundPlayRequest request = voice.OriginalRequest;
    bool madeReservation = false;
    if (!voice.HasConcurrencyReservation) {
        if (!_limiter.CanReserveSlot(request)) return false;
        madeReservation = true;
    }
    Engine::Transform* target = request.TargetTransform.IsUsable() ? request.TargetTransform.Get() : nullptr;
    Engine::AudioSource* source = _pool3D->GetFreeAudioSource(effect, target);
    if (source == nullptr) {
        if (_voicePool->TryStealVoice(int(effect->StealPriority), ListenerPosition()) != nullptr)
            source = _pool3D->GetFreeAudioSource(effect, target);
    }
    if (source == nullptr) {
        if (madeReservation) _limiter.ReleaseSlotFromRequest(request);
        return false;
    }
    const int clipIndex = DetermineClipIndex(effect, request.ForceIndex, request.ClipIndex);
    if (clipIndex < 0) {
        _pool3D->ForceRelease(source);
        if (madeReservation) _limiter.ReleaseSlotFromRequest(request);
        return false;
    }
    if (request.HasPosition && target == nullptr) source->GetTransform()->SetPosition(request.Position);
    _configurator.ConfigureAudioSource(source, effect, request.PitchMultiplier, clipIndex);
    _configurator.ConfigureSpatial(source, effect, true);
    _configurator.ConfigureReverb(effect, source);
    if (request.MixerGroupOverride.IsUsable()) source->SetOutputAudioMixerGroup(request.MixerGroupOverride.Get());

    voice.BaseVolume = request.VolumeMultiplier * effect->Volume;
    voice.FadeVolumeGain = 0.0f;
    source->SetPitch(source->GetPitch() * voice.LastPitchMultiplier);
    const float length = ClipLength(source);
    if (length > 0.0f) {
        // The loop goes on where it would have been had it kept playing.
        const float elapsed = Engine::Time::UnscaledTime() - voice.VirtualStartTime;
        // With a 3 s clip and 7.5 s elapsed the loop resumes at 1.5 s. The max guards against a
        // negative elapsed time, and the length test above keeps fmod from dividing by zero.
        source->SetTime(std::fmod(std::max(elapsed, 0.0f), length));
    }
    // Muted before Play so that nothing is heard at the new position until
    // HandleDelayedUnmuteAndFadeIn takes over.
    source->SetMute(true);
    source->Play();
    _voicePool->PromoteVoiceFromVirtual(&voice, source, _pool3D.get());
    voice.BasePitch = source->GetPitch();
    if (madeReservation) {
        voice.HasConcurrencyReservation = true;
        _limiter.BindVoicePositionKey(voice, request);
    }
    // Takes the longer of the two fades, then caps it by clip length. A promote fade of 0.2 s, a
    // fade-in of 1 s and a 0.5 s clip give 0.475 s; without a clip the fade is 0.
    float fadeIn = effect->PromoteFadeIn;
    if (effect->EnableFadeIn) fadeIn = std::max(effect->PromoteFadeIn, effect->FadeInDuration);
    fadeIn = std::min(fadeIn, 0.95f * length);
    _fadeManager->HandleDelayedUnmuteAndFadeIn(&voice, fadeIn);
    return true;
}

// ---- stop, pause, volume -------------------------------------------------------

void SoundEffectManager::StopSound(const VoiceHandle& handle, float fadeOutDuration) {
    Voice* voice = handle.ResolveForPool(_voicePool.get());
    if (voice == nullptr) return;
    if (!std::isfinite(fadeOutDuration)) fadeOutDuration = 0.0f;
    if (fadeOutDuration > 0.0f) {
        _fadeManager->HandleFadeOut(voice->GetEffect(), voice, fadeOutDuration);
        return;
    }
    // The running fade is cancelled before the release, so it cannot go on changing a voice that
    // has returned to the pool.
    _fadeManager->CancelActiveFade(voice);
    _voicePool->Release(voice);
}

// The effect's own EnableFadeOut decides between a hard stop and a fade. FadeOutAndStop, by
// contrast, goes to the fade manager whatever that setting is.
void SoundEffectManager::StopAllSoundEffects(const SoundEffect* effect) {
    if (effect == nullptr) return;
    if (!effect->EnableFadeOut) {
        _voicePool->StopAllVoicesOfEffect(effect);
        return;
    }
    _fadeManager->FadeOutAndStop(effect, _voicePool->GetVoicesForEffect(effect));
}

void SoundEffectManager::FadeOutAndStop(const SoundEffect* effect, float durationOverride) {
    if (effect == nullptr) return;
    _fadeManager->FadeOutAndStop(effect, _voicePool->GetVoicesForEffect(effect), durationOverride);
}

void SoundEffectManager::StopAllSoundsForOwner(const Engine::Transform* owner, float durationOverride) {
    if (owner == nullptr) return;
    _fadeManager->FadeOutVoicesForOwner(_voicePool->GetVoicesForOwner(owner), durationOverride);
}

void SoundEffectManager::StopSoundEffectForOwner(const SoundEffect* effect, const Engine::Transform* owner,
                                                 float durationOverride) {
    if (effect == nullptr || owner == nullptr) return;
    _fadeManager->FadeOutVoicesMatchingEffect(effect, _voicePool->GetVoicesForOwner(owner), durationOverride);
}

void SoundEffectManager::PauseAllSoundEffects(const SoundEffect* effect) {
    if (effect == nullptr) return;
    for (Voice* voice : _voicePool->GetVoicesForEffect(effect)) _voicePool->PauseVoice(voice);
}

void SoundEffectManager::PauseAllSoundsForOwner(const Engine::Transform* owner) {
    if (owner == nullptr) return;
    for (Voice* voice : _voicePool->GetVoicesForOwner(owner)) _voicePool->PauseVoice(voice);
}

// Starts from the owner's voices and picks the effect by comparing identity pointers, so the
// effect object itself is not read.
void SoundEffectManager::PauseSoundEffectForOwner(const SoundEffect* effect, const Engine::Transform* owner) {
    if (effect == nullptr || owner == nullptr) return;
    for (Voice* voice : _voicePool->GetVoicesForOwner(owner))
        if (voice->EffectIdentity == effect) _voicePool->PauseVoice(voice);
}

void SoundEffectManager::ResumeAllSoundEffects(const SoundEffect* effect) {
    if (effect == nullptr) return;
    for (Voice* voice : _voicePool->GetVoicesForEffect(effect)) _voicePool->ResumeVoice(voice);
}

void SoundEffectManager::ResumeAllSoundsForOwner(const Engine::Transform* owner) {
    if (owner == nullptr) return;
    for (Voice* voice : _voicePool->GetVoicesForOwner(owner)) _voicePool->ResumeVoice(voice);
}

void SoundEffectManager::ResumeSoundEffectForOwner(const SoundEffect* effect, const Engine::Transform* owner) {
    if (effect == nullptr || owner == nullptr) return;
    for (Voice* voice : _voicePool->GetVoicesForOwner(owner))
        if (voice->EffectIdentity == effect) _voicePool->ResumeVoice(voice);
}

// A multiplier that is not finite is refused before it can reach a voice's volume. A context
// without a value does not filter.
void SoundEffectManager::SetVolume(const SoundEffect* effect, float volumeMultiplier, const Engine::Transform* owner,
                                   const SoundContext& context) {
    if (effect == nullptr || !std::isfinite(volumeMultiplier)) return;
    const std::vector<Voice*>& candidates =
        owner != nullptr ? _voicePool->GetVoicesForOwner(owner) : _voicePool->GetVoicesForEffect(effect);
    for (Voice* voice : candidates) {
        if (owner != nullptr && voice->OwnerIdentity != owner) continue;
        if (context.HasValue() && !(voice->Context == context)) continue;
        _voicePool->SetVolumeMultiplier(voice, volumeMultiplier);
    }
}

void SoundEffectManager::SetPitch(const SoundEffect* effect, float pitchMultiplier, const Engine::Transform* owner,
                                  const SoundContext& context) {
    if (effect == nullptr || !std::isfinite(pitchMultiplier)) return;
    const std::vector<Voice*>& candidates =
        owner != nullptr ? _voicePool->GetVoicesForOwner(owner) : _voicePool->GetVoicesForEffect(effect);
    for (Voice* voice : candidates) {
        if (owner != nullptr && voice->OwnerIdentity != owner) continue;
        if (context.HasValue() && !(voice->Context == context)) continue;
        if (!voice->IsActive) continue;
        // Stored even when the voice has no source, because PromoteVirtualVoice applies it to the
        // new source. The source's pitch is worked out from BasePitch rather than its current
        // pitch, so repeated calls do not build up: base 1.2 with 0.5 set twice gives 0.6 both
        // times.
        voice->LastPitchMultiplier = pitchMultiplier;
        if (Engine::AudioSource* source = voice->GetSource()) source->SetPitch(voice->BasePitch * pitchMultiplier);
    }
}

// Pushes edited effect settings into voices that have a source. Virtual voices are skipped, since
// PromoteVirtualVoice reads the effect's settings afresh.
void SoundEffectManager::RefreshPlayingInstances(const SoundEffect* effect) {
    if (effect == nullptr) return;
    for (Voice* voice : _voicePool->GetVoicesForEffect(effect)) {
        Engine::AudioSource* source = voice->GetSource();
        if (!voice->IsActive || voice->IsVirtual || source == nullptr) continue;
        const float m = voice->OriginalRequest.PitchMultiplier;
        voice->BaseVolume = effect->Volume * voice->OriginalRequest.VolumeMultiplier;
        voice->ApplyVolume();
        // Dividing by the request's multiplier recovers the pitch picked at the start, so a random
        // pitch is kept if it still fits the range. With m = 2 and BasePitch 2.2 the pick was 1.1;
        // a new range of 0.8 to 1.0 clamps it to 1.0, and BasePitch becomes 2.0. The inner max
        // keeps the upper bound from falling below the lower one, which std::clamp requires.
        const float drawn = m != 0.0f ? voice->BasePitch / m : effect->Pitch;
        const float pitch = effect->PitchRange
                                ? std::clamp(drawn, effect->PitchSlider.x, std::max(effect->PitchSlider.x,
                                                                                      effect->PitchSlider.y))
                                : std::clamp(effect->Pitch, -3.0f, 3.0f);
        voice->BasePitch = m * pitch;
        source->SetPitch(voice->BasePitch * voice->LastPitchMultiplier);
        source->SetPriority(effect->Priority);
        _configurator.ConfigureSpatial(source, effect, voice->Is3D);
    }
}

// Finds affected voices by comparing the settings pointer of their effect, so one shared settings
// object can update voices of several effects.
void SoundEffectManager::RefreshInstancesUsing3DSettings(const SoundSettings3D* settings) {
    if (settings == nullptr) return;
    for (Voice* voice : _voicePool->EnumerateActiveVoices()) {
        const SoundEffect* effect = voice->GetEffect();
        Engine::AudioSource* source = voice->GetSource();
        if (!voice->IsActive || voice->IsVirtual || source == nullptr || effect == nullptr) continue;
        if (effect->SoundSettings3D == settings) _configurator.ConfigureSpatial(source, effect, voice->Is3D);
    }
}

void SoundEffectManager::SetAcousticVolumeGain(const Engine::AudioSource* source, float gain) {
    _voicePool->SetAcousticVolumeGain(_voicePool->GetVoiceForSource(source), gain);
}

// ---- lifecycle -----------------------------------------------------------------

void SoundEffectManager::AutoPauseForStoppedTime() {
    const bool stopped = std::abs(Engine::Time::TimeScale()) < 1e-6f;
    if (stopped == _timeWasStopped) return;
    _timeWasStopped = stopped;
    // Works on a copy, so pausing or resuming a voice cannot disturb the list being walked. The
    // scratch vector keeps its capacity between uses.
    _scratch.assign(_voicePool->EnumerateActiveVoices().begin(), _voicePool->EnumerateActiveVoices().end());
    for (Voice* voice : _scratch) {
        const SoundEffect* effect = voice->GetEffect();
        if (effect == nullptr || !effect->AutoPauseWhenTimeScaleZero) continue;
        if (stopped) _voicePool->AutoPauseVoice(voice);
        else _voicePool->AutoResumeVoice(voice);
    }
    _scratch.clear();
}

// Timers run first, so a sound started here gets its first fade step in the same call. Fades
// advance by unscaled time and so continue while the time scale is 0.
void SoundEffectManager::UpdatePools() {
    if (_disposed) return;
    RunTimers();
    AutoPauseForStoppedTime();
    _fadeManager->Update(Engine::Time::UnscaledDeltaTime());
    _voicePool->UpdateVoices();
    _voicePool->UpdateVirtualVoices(ListenerPosition());
    _pool2D->CleanupDestroyedSources();
    _pool3D->CleanupDestroyedSources();
    _debugManager.Update();
    if (++_purgeCounter >= PurgeInterval) {
        _purgeCounter = 0;
        _limiter.PurgeStaleEntries();
        _clipKeysToRemove.clear();
        // Keys are collected first and erased afterwards, so the map is not changed while ForEach
        // is walking it. The key is a bare pointer and cannot show whether the effect still
        // exists; the handle kept in the entry can.
        _clipMemory.ForEach([this](const SoundEffect* effect, ClipMemory& memory) {
            if (!memory.effect.IsUsable()) _clipKeysToRemove.push_back(effect);
        });
        for (const SoundEffect* effect : _clipKeysToRemove) _clipMemory.Erase(effect);
        _clipKeysToRemove.clear();
    }
}

// Pending work is dropped first so nothing can start a sound during the reset. Fades are reset
// before the voices they act on, and the limiter after the voice pool, so slots handed back by
// released voices do not reach an already cleared limiter.
void SoundEffectManager::ResetRuntimeState() {
    _delayedPlays.clear();
    _delayedCompletions.clear();
    while (!_runningQueues.empty()) RecycleQueue(*_runningQueues.back());
    _queues.Clear();
    _fadeManager->Reset();
    _voicePool->Reset();
    _limiter.Reset();
    _clipMemory.Clear();
    _timeWasStopped = false;
    _purgeCounter = 0;
}

void SoundEffectManager::ResetPool() {
    if (!_disposed) ResetRuntimeState();
}

// Runs its body once; the destructor calls it again harmlessly after an explicit call. The
// callbacks stay installed through the reset and Dispose, so voices released there can still
// return their slots, and are then removed because they point back to this object.
void SoundEffectManager::Cleanup() {
    if (_disposed) return;
    ResetRuntimeState();
    _disposed = true;
    _voicePool->Dispose();
    // Drops borrowed pointers; the queues themselves belong to _queueStore.
    _freeQueues.clear();
    _voicePool->OnVoiceReleased = nullptr;
    _voicePool->OnPromoteVirtualVoice = nullptr;
    _voicePool->OnCheckWithinMaxDistance = nullptr;
    _voicePool->OnCheckWithinScaledDistance = nullptr;
    _voicePool->OnFadeOutToVirtual = nullptr;
    _debugManager.Clear();
}

}  // namespace KorvaneAudio
