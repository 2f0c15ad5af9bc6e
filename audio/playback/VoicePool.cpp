/*
 * Keeps a record for each playing or virtual sound and finds it by id, source, effect, owner or
 * group. Allocate and AllocateVirtual take a record, fill it and index it; Release undoes this and
 * hands the source back to its pool. A virtual voice stays in _active and also stands in _virtual,
 * but has no source. UpdateVoices ends finished voices and turns distant loops virtual, and
 * UpdateVirtualVoices offers them for promotion. Callbacks can release voices in mid-loop, so the
 * loops over _active that release voices run backwards.
 */
#include "audio/playback/VoicePool.h"

#include <algorithm>
#include <cmath>

#include "audio/playback/AudioSourcePool.h"
#include "audio/playback/SoundEffect.h"
#include "audio/playback/SoundLimiter.h"
#include "audio/playback/SoundSettings3D.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"

namespace KorvaneAudio {

namespace {
// Virtual start and pause times come from this one clock, so their differences are meaningful.
float Now() { return Engine::Time::UnscaledTime(); }
}  // namespace

// A limit of zero or less is raised to 1.
VoicePool::VoicePool(AudioSourcePool* pool2D, AudioSourcePool* pool3D, int maximumTotalVoices)
    : _pool2D(pool2D),
      _pool3D(pool3D),
      _maximumTotalVoices(std::max(1, maximumTotalVoices)),
      _bySource(128),
      _byEffect(32),
      _byOwner(32),
      _byGroup(8),
      _byId(128),
      _ownerToGuid(32),
      _guidToOwner(32) {
    _active.reserve(128);
    _virtual.reserve(32);
    _records.reserve(64);
    _freeVoices.reserve(64);
    _lists.reserve(32);
    _freeLists.reserve(32);
    _scratch.reserve(128);
}

VoicePool::~VoicePool() { Dispose(); }

// Records are allocated singly, so a Voice pointer stays valid while _records grows. A recycled
// record was reset before it entered _freeVoices, so both paths give default values.
Voice* VoicePool::TakeRecord() {
    if (!_freeVoices.empty()) {
        Voice* voice = _freeVoices.back();
        _freeVoices.pop_back();
        return voice;
    }
    _records.push_back(std::make_unique<Voice>());
    return _records.back().get();
}

template <typename K>
void VoicePool::AddTo(FlatMap<K, VoiceList*>& index, const K& key, Voice* voice) {
    // A key not seen before yields a null list, which is then filled from the spare lists or from
    // a new one owned by _lists.
    VoiceList*& list = index[key];
    if (list == nullptr) {
        if (!_freeLists.empty()) {
            list = _freeLists.back();
            _freeLists.pop_back();
        } else {
            _lists.push_back(std::make_unique<VoiceList>());
            _lists.back()->reserve(4);
            list = _lists.back().get();
        }
    }
    list->push_back(voice);
}

// Returns true only when this removal emptied the list and so dropped the key. Unindex relies on
// that to learn that an owner has no voices left.
template <typename K>
bool VoicePool::RemoveFrom(FlatMap<K, VoiceList*>& index, const K& key, Voice* voice) {
    VoiceList** found = index.Find(key);
    if (found == nullptr || *found == nullptr) return false;
    VoiceList* list = *found;
    const auto it = std::find(list->begin(), list->end(), voice);
    if (it != list->end()) list->erase(it);
    if (!list->empty()) return false;
    index.Erase(key);
    _freeLists.push_back(list);
    return true;
}

// Expects a record in its reset state, as fields not set here keep their defaults. The caller adds
// what differs between a real and a virtual voice.
void VoicePool::Fill(Voice& voice, const SoundPlayRequest& request) {
    SoundEffect* effect = request.GetEffect();
    voice.Id = _nextVoiceId++;
    voice.Effect = effect;
    voice.EffectIdentity = effect;
    voice.PolyGroup = effect != nullptr ? effect->PolyGroup : nullptr;
    voice.Is3D = request.Is3D;
    voice.Context = request.Context;
    voice.BaseVolume = 1.0f;
    voice.BasePitch = 1.0f;
    voice.StealPriority = effect != nullptr ? int(effect->StealPriority) : int(StealPriority::Medium);
    voice.OriginalRequest = request;
    voice.PositionTarget = request.TargetTransform;
    voice.IsActive = true;
    if (const Engine::Transform* owner = SoundLimiter::ScopeOwner(request)) BindOwner(voice, owner);
    _active.push_back(&voice);
    _byId[voice.Id] = &voice;
    // A voice without an effect is indexed under null too, so that Unindex can treat every voice
    // alike.
    AddTo(_byEffect, static_cast<const void*>(voice.EffectIdentity), &voice);
    if (voice.PolyGroup != nullptr) AddTo(_byGroup, static_cast<const void*>(voice.PolyGroup), &voice);
}

void VoicePool::BindOwner(Voice& voice, const Engine::Transform* owner) {
    // An owner without an entry reads as 0, which is why 0 can't be given out as an owner number.
    // Later voices of the same owner share the number until the last of them is unindexed.
    std::uint64_t& guid = _ownerToGuid[owner];
    if (guid == 0) {
        guid = _nextOwnerGuid++;
        _guidToOwner[guid] = owner;
    }
    voice.OwnerTransform = const_cast<Engine::Transform*>(owner);
    voice.OwnerIdentity = owner;
    voice.OwnerGuid = guid;
    AddTo(_byOwner, guid, &voice);
}

// Does not start the source. The caller must have it playing, or hold the voice with
// PreventRelease, before the next UpdateVoices, which would otherwise release it as finished.
Voice* VoicePool::Allocate(const SoundPlayRequest& request, Engine::AudioSource* source,
                           AudioSourcePool* originPool) {
    if (source == nullptr || !HasCapacity()) return nullptr;
    Voice* voice = TakeRecord();
    voice->Source = source;
    voice->SourceIdentity = source;
    voice->OriginPool = originPool;
    Fill(*voice, request);
    _bySource[source] = voice;
    return voice;
}

Voice* VoicePool::AllocateVirtual(const SoundPlayRequest& request) {
    if (!HasCapacity()) return nullptr;
    Voice* voice = TakeRecord();
    Fill(*voice, request);
    voice->IsVirtual = true;
    voice->VirtualStartTime = Now();
    // New virtual voices join at the end, so the cursor in UpdateVirtualVoices reaches them in
    // turn.
    _virtual.push_back(voice);
    return voice;
}

// Fills the gap with the last entry, which is quick but changes the order: removing B from A, B,
// C, D leaves A, D, C. A backward loop has already visited D by then.
void VoicePool::RemoveFromActive(Voice* voice) {
    const auto it = std::find(_active.begin(), _active.end(), voice);
    if (it == _active.end()) return;
    *it = _active.back();
    _active.pop_back();
}

void VoicePool::RemoveFromVirtual(Voice* voice) {
    const auto it = std::find(_virtual.begin(), _virtual.end(), voice);
    if (it != _virtual.end()) _virtual.erase(it);  // keeps the order voices went virtual in
}

void VoicePool::Unindex(Voice& voice) {
    // The stored address is used rather than the Ref, so the entry can be removed even after the
    // source was destroyed.
    if (voice.SourceIdentity != nullptr) _bySource.Erase(voice.SourceIdentity);
    _byId.Erase(voice.Id);
    RemoveFrom(_byEffect, static_cast<const void*>(voice.EffectIdentity), &voice);
    if (voice.PolyGroup != nullptr) RemoveFrom(_byGroup, static_cast<const void*>(voice.PolyGroup), &voice);
    if (voice.OwnerGuid != 0 && RemoveFrom(_byOwner, voice.OwnerGuid, &voice)) {
        // With its last voice gone the owner loses both entries. The address is then free to stand
        // for another transform, which gets a number of its own.
        if (const Engine::Transform** owner = _guidToOwner.Find(voice.OwnerGuid)) _ownerToGuid.Erase(*owner);
        _guidToOwner.Erase(voice.OwnerGuid);
    }
    RemoveFromActive(&voice);
}

// Does nothing for null or for a record already released. The order matters: the callback runs
// while the record still holds its effect, owner and limiter data, then the indexes are cleared by
// those same fields, and only then is the record wiped.
void VoicePool::Release(Voice* voice) {
    if (voice == nullptr || !voice->IsActive) return;
    if (voice->IsVirtual) RemoveFromVirtual(voice);
    voice->ResetFade();
    if (OnVoiceReleased) OnVoiceReleased(*voice);
    // A source destroyed from outside has left the by-source map's reach:
    // drop whatever entry still points at this voice.
    Engine::AudioSource* source = voice->GetSource();
    // Copied now because Reset clears the record before the source is handed back.
    AudioSourcePool* pool = voice->OriginPool;
    Unindex(*voice);
    voice->Reset();
    _freeVoices.push_back(voice);
    // Comes last, when no index leads from the source to this voice any more. A virtual voice has
    // no source and skips it.
    if (source != nullptr && pool != nullptr) pool->ForceRelease(source);
}

// For voices whose source was destroyed by others, so nothing goes back to a source pool. It
// leaves _virtual alone and must not be given a virtual voice.
void VoicePool::ReleaseWithoutSource(Voice& voice) {
    voice.ResetFade();
    if (OnVoiceReleased) OnVoiceReleased(voice);
    Unindex(voice);
    voice.Reset();
    _freeVoices.push_back(&voice);
}

// A released id is no longer in the map, and a recycled record gets a new id, so an old handle
// finds nothing instead of a stranger's voice.
Voice* VoicePool::ResolveVoice(int voiceId) {
    Voice** voice = _byId.Find(voiceId);
    return voice != nullptr && (*voice)->IsActive ? *voice : nullptr;
}

Voice* VoicePool::GetVoiceForSource(const Engine::AudioSource* source) {
    if (source == nullptr) return nullptr;
    Voice** voice = _bySource.Find(source);
    return voice != nullptr ? *voice : nullptr;
}

SoundEffect* VoicePool::GetEffectForSource(const Engine::AudioSource* source) {
    Voice* voice = GetVoiceForSource(source);
    return voice != nullptr ? voice->GetEffect() : nullptr;
}

// A source without a voice reports 1, the neutral factor, as does GetBasePitch.
float VoicePool::GetBaseVolume(const Engine::AudioSource* source) {
    Voice* voice = GetVoiceForSource(source);
    return voice != nullptr ? voice->BaseVolume : 1.0f;
}

float VoicePool::GetBasePitch(const Engine::AudioSource* source) {
    Voice* voice = GetVoiceForSource(source);
    return voice != nullptr ? voice->BasePitch : 1.0f;
}

// Returns the live list, which changes as voices are released; copy it before releasing any. A
// null effect gives the empty list, although voices without an effect are indexed under null.
const std::vector<Voice*>& VoicePool::GetVoicesForEffect(const SoundEffect* effect) const {
    VoiceList* const* list = _byEffect.Find(static_cast<const void*>(effect));
    return list != nullptr && effect != nullptr ? **list : _empty;
}

const std::vector<Voice*>& VoicePool::GetVoicesForOwner(const Engine::Transform* owner) const {
    // Goes from the address to the owner's number and from there to the list, as _byOwner is keyed
    // by number.
    const std::uint64_t* guid = _ownerToGuid.Find(owner);
    if (guid == nullptr) return _empty;
    VoiceList* const* list = _byOwner.Find(*guid);
    return list != nullptr ? **list : _empty;
}

const std::vector<Voice*>& VoicePool::GetVoicesForPolyGroup(const PolyGroup* group) const {
    VoiceList* const* list = _byGroup.Find(static_cast<const void*>(group));
    return list != nullptr && group != nullptr ? **list : _empty;
}

// Virtual voices have no source and are not counted. The owner is compared by stored address, so a
// null owner counts the voices that have none.
int VoicePool::CountPlayingVoicesForEffectAndOwner(const SoundEffect* effect, const Engine::Transform* owner) const {
    int count = 0;
    for (const Voice* voice : GetVoicesForEffect(effect)) {
        const Engine::AudioSource* source = voice->GetSource();
        if (source != nullptr && source->IsPlaying() && voice->OwnerIdentity == owner) ++count;
    }
    return count;
}

int VoicePool::CountPlayingVoicesForEffectAndContext(const SoundEffect* effect, const SoundContext& context) const {
    // An empty context matches nothing, rather than every voice that lacks one.
    if (!context.HasValue()) return 0;
    int count = 0;
    for (const Voice* voice : GetVoicesForEffect(effect)) {
        const Engine::AudioSource* source = voice->GetSource();
        if (source != nullptr && source->IsPlaying() && voice->Context == context) ++count;
    }
    return count;
}

int VoicePool::CountPlayingVoicesForEffectNearPosition(const SoundEffect* effect, const glm::vec3& position,
                                                       float threshold) const {
    int count = 0;
    for (const Voice* voice : GetVoicesForEffect(effect)) {
        const Engine::AudioSource* source = voice->GetSource();
        if (source == nullptr || !source->IsPlaying()) continue;
        // The limit itself counts as near: a source at (3, 0, 4) is 5 from the origin and is
        // counted with a threshold of 5. The source's present position is used, not the requested
        // one.
        if (glm::distance(source->GetTransform()->GetPosition(), position) <= threshold) ++count;
    }
    return count;
}

void VoicePool::SetBaseVolume(Voice* voice, float volume) {
    if (voice == nullptr || !voice->IsActive) return;
    voice->BaseVolume = volume;
    voice->ApplyVolume();
}

void VoicePool::SetVolumeMultiplier(Voice* voice, float multiplier) {
    if (voice == nullptr || !voice->IsActive) return;
    // Stored apart from the other factors so that each can change without undoing the rest. With a
    // base of 0.8, a multiplier of 0.5 and both gains at 1, the source gets 0.4.
    voice->LastVolumeMultiplier = multiplier;
    voice->ApplyVolume();
}

void VoicePool::SetFadeVolumeGain(Voice* voice, float gain) {
    if (voice == nullptr || !voice->IsActive) return;
    voice->FadeVolumeGain = std::clamp(gain, 0.0f, 1.0f);
    voice->ApplyVolume();
}

// Only records the value; unlike the volume setters it writes nothing to the source.
void VoicePool::SetBasePitch(Voice* voice, float pitch) {
    if (voice == nullptr || !voice->IsActive) return;
    voice->BasePitch = pitch;
}

void VoicePool::SetAcousticVolumeGain(Voice* voice, float gain) {
    // A NaN would pass through the clamp and spoil the composed volume, so non-finite gains are
    // ignored.
    if (voice == nullptr || !voice->IsActive || !std::isfinite(gain)) return;
    // Clamped before the comparison, so repeated gains above 1 count as unchanged. The tolerance
    // is relative: at 0.5, a change of less than 0.0000005 is dropped.
    const float clamped = std::clamp(gain, 0.0f, 1.0f);
    const float previous = voice->AcousticVolumeGain;
    // Room occlusion writes every update: skip changes too small to hear.
    if (std::abs(clamped - previous) < 1e-6f * std::max(std::abs(clamped), std::abs(previous))) return;
    voice->AcousticVolumeGain = clamped;
    voice->ApplyVolume();
}

// ---- pause flags -------------------------------------------------------------

void VoicePool::PauseSource(Voice& voice) {
    // A virtual voice has nothing to pause, so the moment is noted for ResumeIfAllowed to take out
    // later.
    if (voice.IsVirtual) {
        voice.PlaybackPauseStartTime = Now();
        return;
    }
    Engine::AudioSource* source = voice.GetSource();
    if (source != nullptr && source->IsPlaying()) source->Pause();
}

// Playback goes on only when the last of the three pause flags is cleared; callers clear their own
// flag first. For a virtual voice started at 10, paused at 12 and resumed at 15, the start moves
// to 13, so the elapsed time is still 2.
void VoicePool::ResumeIfAllowed(Voice& voice) {
    if (voice.IsPlaybackPaused()) return;
    if (voice.IsVirtual) {
        // Time spent paused does not move a virtual loop on.
        voice.VirtualStartTime += Now() - voice.PlaybackPauseStartTime;
        voice.PlaybackPauseStartTime = 0.0f;
        return;
    }
    if (Engine::AudioSource* source = voice.GetSource()) source->UnPause();
}

void VoicePool::PauseVoice(Voice* voice) {
    if (voice == nullptr || !voice->IsActive || voice->IsPaused) return;
    voice->IsPaused = true;
    // If another flag already holds the voice, the pause has begun and its start must stay. Paused
    // automatically at 12 and by a caller at 14, a virtual voice keeps 12; taking 14 would count
    // two paused seconds as played.
    if (voice->IsAutoPaused || voice->IsGloballyPaused) return;
    PauseSource(*voice);
}

void VoicePool::AutoPauseVoice(Voice* voice) {
    if (voice == nullptr || !voice->IsActive || voice->IsAutoPaused) return;
    voice->IsAutoPaused = true;
    if (voice->IsPaused || voice->IsGloballyPaused) return;
    PauseSource(*voice);
}

void VoicePool::ResumeVoice(Voice* voice) {
    if (voice == nullptr || !voice->IsActive || !voice->IsPaused) return;
    // Cleared before the check, which would otherwise still see the voice as paused.
    voice->IsPaused = false;
    ResumeIfAllowed(*voice);
}

void VoicePool::AutoResumeVoice(Voice* voice) {
    if (voice == nullptr || !voice->IsActive || !voice->IsAutoPaused) return;
    voice->IsAutoPaused = false;
    ResumeIfAllowed(*voice);
}

// Sets flags and notes the time for virtual voices, but does not pause real sources itself.
void VoicePool::PauseAllVoicesGlobally() {
    for (Voice* voice : _active) {
        if (!voice->IsActive || voice->IsGloballyPaused) continue;
        // Read before the global flag is set, so that a pause already running keeps its own start
        // time.
        const bool hadOther = voice->IsPaused || voice->IsAutoPaused;
        voice->IsGloballyPaused = true;
        if (!hadOther && voice->IsVirtual) voice->PlaybackPauseStartTime = Now();
    }
}

void VoicePool::ResumeAllVoicesGlobally() {
    for (Voice* voice : _active) {
        if (!voice->IsActive || !voice->IsGloballyPaused) continue;
        voice->IsGloballyPaused = false;
        if (voice->IsVirtual) {
            ResumeIfAllowed(*voice);
        } else if (voice->IsPaused || voice->IsAutoPaused) {
            // The pause manager resumed every source it paused; these stay held.
            if (Engine::AudioSource* source = voice->GetSource()) source->Pause();
        }
    }
}

// Holds are counted, so each call needs its own AllowRelease. They keep UpdateVoices from ending a
// silent voice and TryStealVoice from taking it, but a direct Release still goes through.
void VoicePool::PreventRelease(Voice* voice) {
    if (voice != nullptr && voice->IsActive) ++voice->ReleasePreventionCount;
}

void VoicePool::AllowRelease(Voice* voice) {
    if (voice != nullptr && voice->IsActive && voice->ReleasePreventionCount > 0) --voice->ReleasePreventionCount;
}

void VoicePool::StopAllVoicesOfEffect(const SoundEffect* effect) {
    // Works on a copy because each Release removes its voice from the effect's live list.
    _scratch.assign(GetVoicesForEffect(effect).begin(), GetVoicesForEffect(effect).end());
    for (std::size_t i = _scratch.size(); i-- > 0;) {
        Voice* voice = _scratch[i];
        // A release callback may already have ended this voice.
        if (!voice->IsActive) continue;
        Engine::AudioSource* source = voice->GetSource();
        if (source != nullptr && source->IsPlaying()) source->Stop();
        Release(voice);
    }
    _scratch.clear();
}

// ---- per frame -----------------------------------------------------------------

void VoicePool::UpdateVoices() {
    for (std::size_t i = _active.size(); i-- > 0;) {
        // A callback may have removed several voices, leaving the index past the end.
        if (i >= _active.size()) continue;
        Voice* voice = _active[i];
        if (voice->IsVirtual) continue;
        Engine::AudioSource* source = voice->GetSource();
        // Someone else destroyed the source, so there is nothing to stop or hand back.
        if (source == nullptr) {
            ReleaseWithoutSource(*voice);
            continue;
        }
        if (voice->Is3D && voice->PositionTarget.Get() != nullptr) {
            Engine::Transform* target = voice->PositionTarget.Get();
            // A voice that loses its target plays on where its source last stood. A target that is
            // merely inactive is dropped in the same way, and the voice is marked orphaned as
            // well.
            if (!voice->PositionTarget.IsUsable()) {
                voice->PositionTarget.Reset();
            } else if (target->GetGameObject() != nullptr && target->GetGameObject()->IsActiveInHierarchy()) {
                Follow(*voice, *target, *source->GetTransform());
            } else {
                voice->IsOrphaned = true;
                voice->PositionTarget.Reset();
            }
        }
        const SoundEffect* effect = voice->GetEffect();
        // Only loops go virtual for distance; other sounds are left to run out. Paused voices stay
        // as they are, and IsFadingToVirtual keeps a voice on its way out from being handed over
        // twice.
        if (voice->Is3D && source->GetLoop() && effect != nullptr && !effect->IgnoreDistanceCheck &&
            !voice->IsPlaybackPaused() && !voice->IsFadingToVirtual) {
            const glm::vec3 position = source->GetTransform()->GetPosition();
            if (OnCheckWithinMaxDistance && !OnCheckWithinMaxDistance(*voice, position)) {
                if (OnFadeOutToVirtual) OnFadeOutToVirtual(*voice);
                else VirtualizeVoice(voice);
                // The voice may have given up its source by now, so the finished test below must
                // not use it.
                continue;
            }
        }
        // A source that is silent without being paused or held has finished.
        if (!voice->IsPlaybackPaused() && voice->ReleasePreventionCount < 1 && !source->IsPlaying()) Release(voice);
    }
}

// Skips the write while neither transform has changed since the last placement. The source's own
// count is checked too, so a move of the source by other code is corrected even when the target
// stands still.
void VoicePool::Follow(Voice& voice, Engine::Transform& target, Engine::Transform& source) {
    if (voice.FollowedSource.Get() == &source && voice.FollowedSourceChange == source.ChangeCount() &&
        voice.FollowedTargetChange == target.ChangeCount())
        return;
    source.SetPositionAndRotation(target.GetPosition(), target.GetRotation());
    // Both read after the move, so that any later move of either moves its count.
    (void)target.GetPosition();
    (void)source.GetPosition();
    voice.FollowedSource = &source;
    voice.FollowedSourceChange = source.ChangeCount();
    voice.FollowedTargetChange = target.ChangeCount();
}

void VoicePool::UpdateVirtualVoices(const glm::vec3&) {
    if (_virtual.empty()) return;
    // Limits the work of one update, with the cursor carrying on from where it stopped. With a
    // limit of 8, for example, 20 waiting voices would be covered in three updates.
    int budget = std::min(int(_virtual.size()), MaxVirtualChecksPerUpdate);
    while (budget-- > 0 && !_virtual.empty()) {
        // The list may have shrunk since the last update, and passing its end starts a new round.
        if (_virtualVoiceCursor >= _virtual.size()) _virtualVoiceCursor = 0;
        Voice* voice = _virtual[_virtualVoiceCursor];
        if (ProcessVirtual(*voice)) ++_virtualVoiceCursor;  // stayed; else the next one moved into its place
    }
}

// Returns true when the voice stays in _virtual and false when it has left, which tells the caller
// whether to move the cursor. A promotion callback that returns true must therefore have taken the
// voice off the list, as PromoteVoiceFromVirtual does.
bool VoicePool::ProcessVirtual(Voice& voice) {
    if (!voice.IsActive) {
        RemoveFromVirtual(&voice);
        return false;
    }
    Engine::Transform* target = voice.PositionTarget.IsUsable() ? voice.PositionTarget.Get() : nullptr;
    const bool targetInactive = target != nullptr &&
                                (target->GetGameObject() == nullptr || !target->GetGameObject()->IsActiveInHierarchy());
    // An inactive target ends the voice even if the request had a position; that position serves
    // only when there is no usable target. This is tested before the pause, so a paused voice ends
    // here too.
    if (targetInactive || (target == nullptr && !voice.OriginalRequest.HasPosition)) {
        Release(&voice);  // leaves the virtual list too
        return false;
    }
    if (voice.IsPlaybackPaused()) return true;
    const glm::vec3 position = target != nullptr ? target->GetPosition() : voice.OriginalRequest.Position;
    const SoundEffect* effect = voice.GetEffect();
    const float hysteresis = effect != nullptr ? effect->VirtualizeHysteresis : DefaultHysteresisRatio;
    if (OnCheckWithinScaledDistance && OnCheckWithinScaledDistance(voice, position, hysteresis) &&
        OnPromoteVirtualVoice && OnPromoteVirtualVoice(voice))
        return false;
    return true;
}

// Takes the least audible voice that is less important than the incoming one, or returns null if
// there is none. The result mainly tells that a voice gave way: after Release the record is
// already reset and waiting for reuse.
Voice* VoicePool::TryStealVoice(int incomingStealPriority, const glm::vec3& listenerPosition) {
    Voice* chosen = nullptr;
    float lowest = 0.0f;
    for (Voice* voice : _active) {
        if (!voice->IsActive || voice->IsVirtual) continue;
        // Equal priority is not enough: an incoming 2 can take only a 3, and an incoming 3 takes
        // nothing.
        if (voice->StealPriority == int(StealPriority::NeverSteal) || voice->StealPriority <= incomingStealPriority)
            continue;
        if (voice->IsPlaybackPaused() || voice->ReleasePreventionCount >= 1) continue;
        const Engine::AudioSource* source = voice->GetSource();
        float audibility = source != nullptr ? source->GetVolume() : 0.0f;
        if (voice->Is3D && source != nullptr) {
            const SoundEffect* effect = voice->GetEffect();
            float maxDistance = effect != nullptr && effect->SoundSettings3D != nullptr
                                    ? effect->SoundSettings3D->MaxDistance
                                    : 500.0f;
            // Keeps the division below valid when the settings hold zero or a negative distance.
            if (maxDistance <= 0.0f) maxDistance = 1.0f;
            const float d = glm::distance(source->GetTransform()->GetPosition(), listenerPosition) / maxDistance;
            // Audibility falls evenly to zero at the maximum distance and beyond. A volume of 0.8
            // at 250 of 500 gives 0.4, and a loop then counts as 0.2, so loops are taken sooner.
            audibility *= 1.0f - std::min(d, 1.0f);
            if (source->GetLoop()) audibility *= 0.5f;
        }
        // On a tie the voice met first is kept.
        if (chosen == nullptr || audibility < lowest) {
            chosen = voice;
            lowest = audibility;
        }
    }
    if (chosen == nullptr) return nullptr;
    const Engine::AudioSource* source = chosen->GetSource();
    // A 3D loop keeps its id and can be promoted later, while other voices end for good.
    if (chosen->Is3D && source != nullptr && source->GetLoop()) VirtualizeVoice(chosen);
    else Release(chosen);
    return chosen;
}

// Takes the source away but keeps the record, its id and its effect, owner and group entries, so
// handles still resolve while their AudioSource gives null.
void VoicePool::VirtualizeVoice(Voice* voice) {
    if (voice == nullptr || !voice->IsActive || voice->IsVirtual) return;
    if (voice->IsFading) {
        // The fade manager drops a voice that is no longer fading at its next step.
        voice->ResetFade();
        // The cancelled fade gives back one release hold; without this the voice could stay held
        // after it is promoted.
        if (voice->ReleasePreventionCount > 0) --voice->ReleasePreventionCount;
    }
    voice->IsFadingToVirtual = false;
    Engine::AudioSource* source = voice->GetSource();
    AudioSourcePool* pool = voice->OriginPool;
    // Must come before SourceIdentity is cleared, or the entry would go on leading from a recycled
    // source to this voice.
    if (voice->SourceIdentity != nullptr) _bySource.Erase(voice->SourceIdentity);
    if (source != nullptr) source->Stop();
    voice->Source.Reset();
    voice->SourceIdentity = nullptr;
    voice->OriginPool = nullptr;
    voice->IsVirtual = true;
    voice->VirtualStartTime = Now();
    _virtual.push_back(voice);
    if (source != nullptr && pool != nullptr) pool->ForceRelease(source);
}

// Gives a virtual voice a source again under the same id. The caller has to place and start that
// source; VirtualStartTime is left unchanged and can still be read to find how far the loop has
// run.
void VoicePool::PromoteVoiceFromVirtual(Voice* voice, Engine::AudioSource* source, AudioSourcePool* originPool) {
    if (voice == nullptr || !voice->IsActive || !voice->IsVirtual || source == nullptr) return;
    voice->Source = source;
    voice->SourceIdentity = source;
    voice->OriginPool = originPool;
    voice->IsVirtual = false;
    _bySource[source] = voice;
    RemoveFromVirtual(voice);
    // The new source knows nothing of the voice's gains, so the composed volume is written at
    // once.
    voice->ApplyVolume();
}

// Releases each voice in the regular way, so callbacks run and sources return to their pools, and
// then empties the indexes. The id counter is not set back, so handles from before a reset can't
// match a later voice.
void VoicePool::Reset() {
    for (std::size_t i = _active.size(); i-- > 0;) {
        if (i >= _active.size()) continue;
        Voice* voice = _active[i];
        if (voice->GetSource() != nullptr || voice->IsVirtual) Release(voice);
        else ReleaseWithoutSource(*voice);
    }
    _active.clear();
    _virtual.clear();
    _bySource.Clear();
    _byId.Clear();
    // Lists still in an index go back to the spares before the map is cleared, which would
    // otherwise lose track of them until Dispose.
    _byEffect.ForEach([this](const void*, VoiceList*& list) {
        list->clear();
        _freeLists.push_back(list);
    });
    _byEffect.Clear();
    _byOwner.ForEach([this](const std::uint64_t&, VoiceList*& list) {
        list->clear();
        _freeLists.push_back(list);
    });
    _byOwner.Clear();
    _byGroup.ForEach([this](const void*, VoiceList*& list) {
        list->clear();
        _freeLists.push_back(list);
    });
    _byGroup.Clear();
    _ownerToGuid.Clear();
    _guidToOwner.Clear();
    _virtualVoiceCursor = 0;
}

// Reset comes first because releasing voices hands sources back to the two pools. The destructor
// calls this again after an explicit Dispose, so both pools must still exist then.
void VoicePool::Dispose() {
    Reset();
    if (_pool2D != nullptr) _pool2D->Dispose();
    if (_pool3D != nullptr) _pool3D->Dispose();
    // The raw pointers are dropped before the records they point to are freed, and likewise for
    // the lists below.
    _freeVoices.clear();
    _records.clear();
    _freeLists.clear();
    _lists.clear();
}

}  // namespace KorvaneAudio
