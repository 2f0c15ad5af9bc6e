/*
 * Keeps two kinds of record per scope: how many slots are taken and when a sound last played.
 * CanReserveSlot picks the scope through ReservationScope and raises its count;
 * BindVoicePositionKey then notes that scope on the voice, so that ReleaseSlotFromVoice can lower
 * the same count later without the request. A reservation that no voice took over goes back
 * through ReleaseSlotFromRequest. Times are separate: CanPlayByMinimumDelay reads them and changes
 * nothing, so the caller must follow an accepted play with RecordMinimumDelay. PurgeStaleEntries
 * drops records that are no longer needed.
 */
#include "audio/playback/SoundLimiter.h"

#include "audio/playback/Voice.h"
#include "platform/core/Time.h"

namespace KorvaneAudio {

namespace {
constexpr float TooSoonMargin = 0.0001f;

// A gap that just reaches the minimum still counts as too soon. With a minimum of 0.1, a gap of
// 0.1 is below 0.1001 and is refused, while 0.11 passes.
bool TooSoon(float now, float recorded, float minimum) { return now - recorded < minimum + TooSoonMargin; }

// A null pointer means the key has no entry, and a count of 0 stays at 0, so a stray release
// cannot drive a count negative and grant extra slots later. It can still take away a slot that
// another sound holds, so each reservation should be released once.
void Lower(int* count) {
    if (count != nullptr && *count >= 1) --*count;
}

// Looking up a new key creates its entry, which has to start at 0. With a maximum of 2, successive
// calls find 0, 1 and 2: the first two raise the count and the third is refused, leaving it at 2.
// A maximum of 0 refuses at once but leaves an entry of 0 behind for PurgeStaleEntries.
template <typename Map, typename Key>
bool Reserve(Map& map, const Key& key, int maximum) {
    int& count = map[key];
    if (count >= maximum) return false;
    ++count;
    return true;
}
}  // namespace

SoundLimiter::SoundLimiter()
    : _globalCounts(64), _groupCounts(16), _transformCounts(64), _contextCounts(64), _vectorCounts(64),
      _globalTimes(64), _transformTimes(64), _vectorTimes(64), _contextTimes(64), _groupTimes(16) {
    // Room set aside now lets a purge collect up to this many keys without allocating.
    _scratchTransforms.reserve(64);
    _scratchContexts.reserve(64);
    _scratchVectors.reserve(64);
    _scratchEffects.reserve(64);
    _scratchGroups.reserve(16);
}

const Engine::Transform* SoundLimiter::ScopeOwner(const SoundPlayRequest& request) {
    if (request.SoundOwner.IsUsable()) return request.SoundOwner.Get();
    if (request.TargetTransform.IsUsable()) return request.TargetTransform.Get();
    return nullptr;
}

// An explicit position wins over the target's. The target is read at the moment of the call, so a
// moving target can give another answer later. On failure the position is still written, as the
// origin, which lets callers that ignore the result work with a defined value.
bool SoundLimiter::RequestPosition(const SoundPlayRequest& request, glm::vec3& position) {
    if (request.HasPosition) {
        position = request.Position;
        return true;
    }
    if (request.TargetTransform.IsUsable()) {
        position = request.TargetTransform->GetPosition();
        return true;
    }
    position = glm::vec3(0.0f);
    return false;
}

// The fallbacks to Global must stay the same as those in ReservationScope. If they differed, a
// voice would be marked with one mode while its slot was counted under another, and its release
// would lower the wrong count.
InstanceLimitMode SoundLimiter::ResolveLimiterMode(const SoundPlayRequest& request) {
    const SoundEffect* effect = request.GetEffect();
    if (effect == nullptr) return InstanceLimitMode::Global;
    if (effect->LimitMode == InstanceLimitMode::PerContext && request.Context.IsMissing())
        return InstanceLimitMode::Global;
    if (effect->LimitMode == InstanceLimitMode::PerTransform && ScopeOwner(request) == nullptr)
        return InstanceLimitMode::Global;
    return effect->LimitMode;
}

// The order of the tests decides. A poly group comes first, so the effect's own maximum and mode
// no longer matter; without a group, a maximum below 1 means no limit. For example, an effect with
// a maximum of 0 is Unlimited alone, but counts against the group's maximum once it has a group.
// The position and owner are written only for the scopes that use them.
SoundLimiter::Scope SoundLimiter::ReservationScope(const SoundPlayRequest& request, const SoundEffect& effect,
                                                   glm::vec3& position, const Engine::Transform*& owner) const {
    if (effect.PolyGroup != nullptr) return Scope::Group;
    if (effect.MaxConcurrentSounds < 1) return Scope::Unlimited;
    switch (effect.LimitMode) {
        // The result is ignored on purpose of the key: requests with neither position nor target
        // share the count kept for the origin.
        case InstanceLimitMode::PerVector3: RequestPosition(request, position); return Scope::Vector;
        case InstanceLimitMode::PerContext:
            if (!request.Context.IsMissing()) return Scope::Context;
            break;
        case InstanceLimitMode::PerTransform:
            owner = ScopeOwner(request);
            if (owner != nullptr) return Scope::Transform;
            break;
        case InstanceLimitMode::Global: break;
    }
    return Scope::Global;
}

bool SoundLimiter::CanReserveSlot(const SoundPlayRequest& request) {
    const SoundEffect* effect = request.GetEffect();
    if (effect == nullptr) return false;
    glm::vec3 position(0.0f);
    const Engine::Transform* owner = nullptr;
    switch (ReservationScope(request, *effect, position, owner)) {
        case Scope::Group: return Reserve(_groupCounts, effect->PolyGroup, effect->PolyGroup->MaxConcurrentSoundsForGroup);
        // Nothing is counted here, and ReleaseSlotFromRequest leaves the counts alone for this
        // scope too, so the pair stays balanced.
        case Scope::Unlimited: return true;
        case Scope::Vector: return Reserve(_vectorCounts, Vector3Key(effect, position), effect->MaxConcurrentSounds);
        case Scope::Context:
            return Reserve(_contextCounts, ContextKey(effect, request.Context), effect->MaxConcurrentSounds);
        case Scope::Transform: return Reserve(_transformCounts, TransformKey(effect, owner), effect->MaxConcurrentSounds);
        case Scope::Global: return Reserve(_globalCounts, effect, effect->MaxConcurrentSounds);
        case Scope::None: break;
    }
    return false;
}

// Works out the scope afresh instead of remembering it. The effect's settings, the owner and a
// followed target's position must therefore be as they were at the reservation, or a different
// count is looked up.
void SoundLimiter::ReleaseSlotFromRequest(const SoundPlayRequest& request) {
    const SoundEffect* effect = request.GetEffect();
    if (effect == nullptr) return;
    glm::vec3 position(0.0f);
    const Engine::Transform* owner = nullptr;
    switch (ReservationScope(request, *effect, position, owner)) {
        case Scope::Group: Lower(_groupCounts.Find(effect->PolyGroup)); break;
        case Scope::Vector: Lower(_vectorCounts.Find(Vector3Key(effect, position))); break;
        case Scope::Context: Lower(_contextCounts.Find(ContextKey(effect, request.Context))); break;
        case Scope::Transform: Lower(_transformCounts.Find(TransformKey(effect, owner))); break;
        case Scope::Global: Lower(_globalCounts.Find(effect)); break;
        case Scope::Unlimited:
        case Scope::None: break;
    }
}

// Copies the scope onto the voice while the request is at hand, because the effect's group or mode
// may be changed and the target may move before the voice ends. It has to run before
// ReleaseSlotFromVoice can find the right count.
void SoundLimiter::BindVoicePositionKey(Voice& voice, const SoundPlayRequest& request) const {
    const SoundEffect* effect = request.GetEffect();
    voice.LimiterPolyGroup = effect != nullptr ? effect->PolyGroup : nullptr;
    voice.LimiterMode = ResolveLimiterMode(request);
    if (voice.LimiterMode == InstanceLimitMode::PerVector3) {
        RequestPosition(request, voice.LimiterPosition);
        voice.HasLimiterPositionKey = true;
    }
}

// Uses only what the voice stored, with EffectIdentity serving as a lookup key that is not
// dereferenced, so the effect need not exist any more. HasConcurrencyReservation is not tested
// here: callers must pass voices that really hold a slot, or another sound's count is lowered.
void SoundLimiter::ReleaseSlotFromVoice(const Voice* voice) {
    if (voice == nullptr || voice->EffectIdentity == nullptr) return;
    const SoundEffect* effect = voice->EffectIdentity;
    // The group is tested first, as in ReservationScope, since a grouped sound was counted under
    // its group whatever its mode.
    if (voice->LimiterPolyGroup != nullptr) {
        Lower(_groupCounts.Find(voice->LimiterPolyGroup));
    } else if (voice->LimiterMode == InstanceLimitMode::PerVector3 && voice->HasLimiterPositionKey) {
        Lower(_vectorCounts.Find(Vector3Key::Identity(effect, voice->LimiterPosition)));
    } else if (voice->LimiterMode == InstanceLimitMode::PerContext && voice->Context.HasValue()) {
        Lower(_contextCounts.Find(ContextKey::Identity(effect, voice->Context)));
    } else if (voice->LimiterMode == InstanceLimitMode::PerTransform && voice->OwnerIdentity != nullptr) {
        Lower(_transformCounts.Find(TransformKey::Identity(effect, voice->OwnerIdentity)));
    } else {
        Lower(_globalCounts.Find(effect));
    }
}

// Tells whether the voice holds a slot of the very count the request would need, so that ending
// the voice would make room for it.
bool SoundLimiter::MatchesConcurrencyScope(const Voice& voice, const SoundPlayRequest& request) const {
    const SoundEffect* effect = request.GetEffect();
    if (!voice.HasConcurrencyReservation || effect == nullptr) return false;
    // Within a group the effect does not matter: a voice playing one effect matches a request for
    // another if both share the group.
    if (effect->PolyGroup != nullptr) return voice.LimiterPolyGroup == effect->PolyGroup;
    // A voice bound while its effect had a group holds a group slot, so it cannot make room in a
    // count of the effect's own.
    if (voice.LimiterPolyGroup != nullptr || voice.EffectIdentity != effect) return false;
    const InstanceLimitMode mode = ResolveLimiterMode(request);
    if (voice.LimiterMode != mode) return false;
    switch (mode) {
        case InstanceLimitMode::Global: return true;
        case InstanceLimitMode::PerContext: {
            const bool voiceMissing = voice.Context.IsMissing(), requestMissing = request.Context.IsMissing();
            if (voiceMissing || requestMissing) return voiceMissing && requestMissing;
            return voice.Context == request.Context;
        }
        case InstanceLimitMode::PerTransform: return ScopeOwner(request) == voice.OwnerIdentity;
        case InstanceLimitMode::PerVector3: {
            if (!voice.HasLimiterPositionKey) return false;
            glm::vec3 position(0.0f);
            RequestPosition(request, position);
            // Compared through keys rather than raw vectors, so that two positions match here
            // exactly when they share an entry in the count map.
            return Vector3Key::Identity(effect, voice.LimiterPosition) == Vector3Key::Identity(effect, position);
        }
    }
    return false;
}

bool SoundLimiter::CanPlayByMinimumDelay(const SoundPlayRequest& request) const {
    const SoundEffect* effect = request.GetEffect();
    if (effect == nullptr) return false;
    const float now = Engine::Time::UnscaledTime();
    const PolyGroup* group = effect->PolyGroup;
    // Passing the group's delay does not settle the matter, as the effect's own minimum is checked
    // next. With a group delay of 0.2, an effect minimum of 0.5 and both last recorded 0.3 ago,
    // the group lets the play through and the effect refuses it.
    if (group != nullptr && !group->UseSoundEffectMinimumTime && group->MinimumDelayForGroup > 0.0f) {
        if (const GroupTime* recorded = _groupTimes.Find(group))
            if (TooSoon(now, recorded->time, group->MinimumDelayForGroup)) return false;
    }
    const float minimum = effect->MinimumTimeBetweenCalls;
    if (minimum <= 0.0f) return true;
    const float* recorded = nullptr;
    switch (effect->LimitMode) {
        case InstanceLimitMode::PerTransform: {
            const Engine::Transform* owner = ScopeOwner(request);
            if (owner == nullptr) return false;
            recorded = _transformTimes.Find(TransformKey(effect, owner));
            break;
        }
        case InstanceLimitMode::PerContext:
            if (request.Context.IsMissing()) return false;
            recorded = _contextTimes.Find(ContextKey(effect, request.Context));
            break;
        case InstanceLimitMode::PerVector3: {
            glm::vec3 position;
            if (!RequestPosition(request, position)) return false;
            recorded = _vectorTimes.Find(Vector3Key(effect, position));
            break;
        }
        case InstanceLimitMode::Global: {
            const EffectTime* time = _globalTimes.Find(effect);
            recorded = time != nullptr ? &time->time : nullptr;
            break;
        }
    }
    // No record means nothing has played in this scope, or its entry was purged, so there is
    // nothing to wait for.
    return recorded == nullptr || !TooSoon(now, *recorded, minimum);
}

// Writes under the same keys and conditions that CanPlayByMinimumDelay reads. Changing one side
// alone would leave times that are never found.
void SoundLimiter::RecordMinimumDelay(const SoundPlayRequest& request) {
    SoundEffect* effect = request.GetEffect();
    if (effect == nullptr) return;
    const float now = Engine::Time::UnscaledTime();
    if (effect->MinimumTimeBetweenCalls > 0.0f) {
        switch (effect->LimitMode) {
            case InstanceLimitMode::PerTransform:
                if (const Engine::Transform* owner = ScopeOwner(request)) _transformTimes[TransformKey(effect, owner)] = now;
                break;
            case InstanceLimitMode::PerContext:
                if (!request.Context.IsMissing()) _contextTimes[ContextKey(effect, request.Context)] = now;
                break;
            case InstanceLimitMode::PerVector3: {
                glm::vec3 position;
                if (RequestPosition(request, position)) _vectorTimes[Vector3Key(effect, position)] = now;
                break;
            }
            case InstanceLimitMode::Global: {
                // The key is a raw pointer and cannot show whether the effect still exists. The
                // Ref stored beside the time can, and PurgeStaleEntries asks it.
                EffectTime& time = _globalTimes[effect];
                time.time = now;
                time.effect = effect;
                break;
            }
        }
    }
    PolyGroup* group = effect->PolyGroup;
    if (group != nullptr && !group->UseSoundEffectMinimumTime && group->MinimumDelayForGroup > 0.0f) {
        GroupTime& time = _groupTimes[group];
        time.time = now;
        time.group = group;
    }
}

// Each map is handled in two passes, first collecting keys and then erasing them, because erasing
// inside ForEach would change the map while it is being walked.
void SoundLimiter::PurgeStaleEntries() {
    const float now = Engine::Time::UnscaledTime();
    _scratchTransforms.clear();
    _transformTimes.ForEach([this](const TransformKey& key, float&) {
        if (key.IsStale()) _scratchTransforms.push_back(key);
    });
    for (const TransformKey& key : _scratchTransforms) _transformTimes.Erase(key);

    _scratchContexts.clear();
    _contextTimes.ForEach([this](const ContextKey& key, float&) {
        if (key.IsStale()) _scratchContexts.push_back(key);
    });
    for (const ContextKey& key : _scratchContexts) _contextTimes.Erase(key);

    _scratchVectors.clear();
    // A position never goes out of existence as a transform does, so these entries also expire by
    // age. One recorded at 100 goes in the first purge at 160 or later.
    _vectorTimes.ForEach([this, now](const Vector3Key& key, float& time) {
        if (key.IsStale() || now - time >= PositionKeyStaleSeconds) _scratchVectors.push_back(key);
    });
    for (const Vector3Key& key : _scratchVectors) _vectorTimes.Erase(key);

    _scratchEffects.clear();
    _globalTimes.ForEach([this](const SoundEffect* effect, EffectTime& time) {
        if (!time.effect.IsUsable()) _scratchEffects.push_back(effect);
    });
    for (const SoundEffect* effect : _scratchEffects) _globalTimes.Erase(effect);

    _scratchGroups.clear();
    _groupTimes.ForEach([this](const PolyGroup* group, GroupTime& time) {
        if (!time.group.IsUsable()) _scratchGroups.push_back(group);
    });
    for (const PolyGroup* group : _scratchGroups) _groupTimes.Erase(group);

    // Emptied reservation entries.
    _scratchEffects.clear();
    // Counts are dropped only at 0, even if the effect is gone, because a voice that still holds a
    // slot has yet to release it.
    _globalCounts.ForEach([this](const SoundEffect* effect, int& count) {
        if (count <= 0) _scratchEffects.push_back(effect);
    });
    for (const SoundEffect* effect : _scratchEffects) _globalCounts.Erase(effect);
    _scratchGroups.clear();
    _groupCounts.ForEach([this](const PolyGroup* group, int& count) {
        if (count <= 0) _scratchGroups.push_back(group);
    });
    for (const PolyGroup* group : _scratchGroups) _groupCounts.Erase(group);
    _scratchTransforms.clear();
    _transformCounts.ForEach([this](const TransformKey& key, int& count) {
        if (count <= 0) _scratchTransforms.push_back(key);
    });
    for (const TransformKey& key : _scratchTransforms) _transformCounts.Erase(key);
    _scratchContexts.clear();
    _contextCounts.ForEach([this](const ContextKey& key, int& count) {
        if (count <= 0) _scratchContexts.push_back(key);
    });
    for (const ContextKey& key : _scratchContexts) _contextCounts.Erase(key);
    _scratchVectors.clear();
    _vectorCounts.ForEach([this](const Vector3Key& key, int& count) {
        if (count <= 0) _scratchVectors.push_back(key);
    });
    for (const Vector3Key& key : _scratchVectors) _vectorCounts.Erase(key);
    // Clearing drops the leftover keys but keeps the vectors' capacity for the next purge.
    _scratchTransforms.clear();
    _scratchContexts.clear();
    _scratchVectors.clear();
    _scratchEffects.clear();
    _scratchGroups.clear();
}

// Forgets slots without looking at the voices that hold them. A release that comes later finds no
// entry and does nothing, but if the same key has been reserved again by then, it lowers the
// newcomer's count. Voices from before the reset should therefore not release afterwards.
void SoundLimiter::Reset() {
    _globalCounts.Clear();
    _groupCounts.Clear();
    _transformCounts.Clear();
    _contextCounts.Clear();
    _vectorCounts.Clear();
    _globalTimes.Clear();
    _transformTimes.Clear();
    _vectorTimes.Clear();
    _contextTimes.Clear();
    _groupTimes.Clear();
    _scratchTransforms.clear();
    _scratchContexts.clear();
    _scratchVectors.clear();
    _scratchEffects.clear();
    _scratchGroups.clear();
}

// Uses Find rather than the index operator, so asking about an unknown effect adds no entry.
int SoundLimiter::GlobalCount(const SoundEffect* effect) const {
    const int* count = _globalCounts.Find(effect);
    return count != nullptr ? *count : 0;
}

int SoundLimiter::GroupCount(const PolyGroup* group) const {
    const int* count = _groupCounts.Find(group);
    return count != nullptr ? *count : 0;
}

}  // namespace KorvaneAudio
