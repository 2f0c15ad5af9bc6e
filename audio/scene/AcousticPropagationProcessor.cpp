/*
 * Once per frame, after finding the playback service and its listener, LateUpdate passes each
 * tracked source to Process, which applies room occlusion as a volume gain and air absorption as a
 * low-pass cutoff. Rooms come from physics overlaps: the nearest collider's tag decides, and the
 * answers are cached per source and per collider. The per-source tables share one set of sources
 * seen this frame, and whatever was not seen is pruned after the walk. Leaving the processed range
 * or disabling the component puts gain and filter back to neutral before the cached state goes.
 */
#include "audio/scene/AcousticPropagationProcessor.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "audio/core/Audio.h"
#include "audio/core/AudioRuntimeFlags.h"
#include "audio/playback/IAudioPlayback.h"
#include "audio/playback/SoundEffect.h"
#include "audio/playback/SoundSettings3D.h"
#include "audio/scene/AirAbsorptionFilterHolder.h"
#include "platform/audio/AudioLowPassFilter.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/FieldReader.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"

namespace KorvaneAudio {

namespace {

// Leaves out the square root, so results must be compared with squared thresholds.
float DistanceSquared(const glm::vec3& a, const glm::vec3& b) {
    const glm::vec3 d = a - b;
    return glm::dot(d, d);
}

// The tolerance grows with the values: around 22000 it is about 0.022. The tiny floor makes two
// zeros compare equal, which a purely relative tolerance with a strict less-than would not.
bool ApproximatelyEqual(float a, float b) {
    const float tolerance =
        std::max(0.000001f * std::max(std::abs(a), std::abs(b)), 8.0f * std::numeric_limits<float>::denorm_min());
    return std::abs(b - a) < tolerance;
}

// Compares keys and not tag objects, so several colliders with the same RoomKey form one room.
// Both pointers must be non-null.
bool SameRoom(const RoomOcclusionId* a, const RoomOcclusionId* b) { return a->RoomKey == b->RoomKey; }

}  // namespace

// Returns how many entries of results were filled. The sphere query writes there directly, while
// the capsule query fills the growable scratch list and is then cut to fit: 20 hits with room for
// 12 keep the first 12.
int OverlapDetector::Overlap(OverlapShape shape, const glm::vec3& position, float radius, float capsuleHeight,
                             int layerMask, std::span<Engine::Collider*> results,
                             std::vector<Engine::Collider*>& scratch) {
    if (shape == OverlapShape::Sphere) return Engine::Physics::OverlapSphereNonAlloc(position, radius, results, layerMask);
    const auto [top, bottom] = CalculateCapsulePoints(position, radius, capsuleHeight);
    Engine::Physics::OverlapCapsule(top, bottom, radius, scratch, layerMask);
    const std::size_t count = std::min(scratch.size(), results.size());
    std::copy_n(scratch.begin(), count, results.begin());
    return int(count);
}

// Measures to the closest point on each collider, not to its centre, so a large room is not
// penalised for its size. Null entries are skipped, a tie keeps the earlier entry, and no usable
// collider gives null.
Engine::Collider* OverlapDetector::Nearest(const glm::vec3& position, std::span<Engine::Collider* const> results,
                                           int count) {
    Engine::Collider* nearest = nullptr;
    float best = std::numeric_limits<float>::infinity();
    for (int i = 0; i < count && std::size_t(i) < results.size(); ++i) {
        Engine::Collider* collider = results[std::size_t(i)];
        if (collider == nullptr) continue;
        const float distance = DistanceSquared(Engine::Physics::ClosestPoint(position, *collider), position);
        if (distance < best) {
            best = distance;
            nearest = collider;
        }
    }
    return nearest;
}

std::pair<glm::vec3, glm::vec3> OverlapDetector::CalculateCapsulePoints(const glm::vec3& position, float radius,
                                                                        float capsuleHeight) {
    // The height includes both round caps. Height 3 with radius 1 puts the sphere centres 0.5
    // above and below the position; height 1 with radius 1 would give -0.5, so it is held at 0 and
    // the capsule becomes a sphere.
    const float half = std::max(capsuleHeight * 0.5f - radius, 0.0f);
    return {position + glm::vec3(0.0f, half, 0.0f), position - glm::vec3(0.0f, half, 0.0f)};
}

// Each read offers the current value as its fallback. Validate comes last because the cached
// squares must match the values just read.
void AcousticPropagationProcessor::ReadFields(Engine::FieldReader& fields) {
    enableRoomOcclusion = fields.Bool("enableRoomOcclusion", enableRoomOcclusion);
    enableAirAbsorption = fields.Bool("enableAirAbsorption", enableAirAbsorption);
    roomLayerMask = fields.Int("roomLayerMask", roomLayerMask);
    // The number 1 selects the capsule; every other number falls back to the sphere.
    overlapShape = fields.Int("overlapShape", int(overlapShape)) == 1 ? OverlapShape::Capsule : OverlapShape::Sphere;
    overlapRadius = fields.Float("overlapRadius", overlapRadius);
    capsuleHeight = fields.Float("capsuleHeight", capsuleHeight);
    roomCheckInterval = fields.Float("roomCheckInterval", roomCheckInterval);
    roomMoveThreshold = fields.Float("roomMoveThreshold", roomMoveThreshold);
    occludeWhenListenerOutsideRooms = fields.Bool("occludeWhenListenerOutsideRooms", occludeWhenListenerOutsideRooms);
    occludeWhenSourceOutsideRooms = fields.Bool("occludeWhenSourceOutsideRooms", occludeWhenSourceOutsideRooms);
    minSpatialBlend = fields.Float("minSpatialBlend", minSpatialBlend);
    attackMs = fields.Float("attackMs", attackMs);
    releaseMs = fields.Float("releaseMs", releaseMs);
    forceRoomOcclusionForMissingS3D = fields.Bool("forceRoomOcclusionForMissingS3D", forceRoomOcclusionForMissingS3D);
    fallbackRoomOcclusionMultiplier = fields.Float("fallbackRoomOcclusionMultiplier", fallbackRoomOcclusionMultiplier);
    maxProcessingDistance = fields.Float("maxProcessingDistance", maxProcessingDistance);
    Validate();
}

// Must run again after roomMoveThreshold or maxProcessingDistance changes, because the per-frame
// tests use the squares alone. A distance of 100 is stored as 10000 and a threshold of 0.25 as
// 0.0625.
void AcousticPropagationProcessor::Validate() {
    overlapRadius = std::max(overlapRadius, 0.001f);
    capsuleHeight = std::max(capsuleHeight, 0.001f);
    roomCheckInterval = std::max(roomCheckInterval, 0.01f);
    roomMoveThreshold = std::max(roomMoveThreshold, 0.0f);
    maxProcessingDistance = std::max(maxProcessingDistance, 1.0f);
    _maxDistanceSq = maxProcessingDistance * maxProcessingDistance;
    _moveThresholdSq = roomMoveThreshold * roomMoveThreshold;
}

void AcousticPropagationProcessor::Awake() {
    Validate();
    AudioRuntimeFlags::PrecreateAirAbsorptionLPF = true;
    _capsuleScratch.reserve(32);
    _pruneBuffer.reserve(16);
}

float AcousticPropagationProcessor::RoomFactorOf(const Engine::AudioSource* source) const {
    const float* gain = _roomFactor.Find(source);
    return gain != nullptr ? *gain : 1.0f;
}

// The nearest collider settles the matter: if it has no tag the result is no room, even when a
// tagged collider lies a little farther away.
AcousticPropagationProcessor::Room AcousticPropagationProcessor::ResolveRoom(const glm::vec3& position) {
    const int count = OverlapDetector::Overlap(overlapShape, position, overlapRadius, capsuleHeight, roomLayerMask,
                                               _colliders, _capsuleScratch);
    Engine::Collider* nearest = OverlapDetector::Nearest(position, _colliders, count);
    if (nearest == nullptr) return {};
    ColliderTag* cached = _roomTags.Find(nearest);
    // The table is keyed by address, and a new collider can take the address of a destroyed one.
    // Checking the stored reference against the live pointer makes such an entry get looked up
    // afresh.
    if (cached == nullptr || cached->collider.Get() != nearest) {
        ColliderTag& entry = _roomTags[nearest];
        entry.collider = nearest;
        entry.tag = nearest->GetComponent<RoomOcclusionId>();
        cached = &entry;
    }
    return cached->tag;
}

// Reuses the last room while the interval is running and the source has stayed near where it was
// checked. With an interval of 0.5 and a threshold of 0.25, a check at time 10 holds until 10.5,
// unless the source moves 0.3 first, as 0.09 exceeds 0.0625.
AcousticPropagationProcessor::Room AcousticPropagationProcessor::SourceRoom(Engine::AudioSource& source,
                                                                            const glm::vec3& position) {
    const float now = Engine::Time::ScaledTime();
    // A new entry has a NextCheckTime of 0, so it fails the freshness test and is resolved at
    // once.
    SourceRoomCache& cache = _sourceRoomCache[&source];
    const bool fresh = now < cache.NextCheckTime &&
                       DistanceSquared(position, cache.LastPosition) <= _moveThresholdSq;
    if (fresh) return cache.room;
    cache.room = ResolveRoom(position);
    cache.NextCheckTime = now + roomCheckInterval;
    cache.LastPosition = position;
    return cache.room;
}

// Returns to full gain in one step, without smoothing. Since the stored factor is gone too, later
// occlusion starts directly at its target.
void AcousticPropagationProcessor::ResetRoom(Engine::AudioSource& source) {
    _roomFactor.Erase(&source);
    if (_playback != nullptr) _playback->SetAcousticVolumeGain(&source, 1.0f);
}

// Works from the cached holder alone, so a source that never reached the filter lookup costs one
// failed search. The entry stays, which spares the component lookup if absorption resumes.
void AcousticPropagationProcessor::ResetAir(Engine::AudioSource& source) {
    const Holder* cached = _lpfCache.Find(&source);
    if (cached == nullptr) return;
    const AirAbsorptionFilterHolder* holder = cached->holder.Get();
    Engine::AudioLowPassFilter* filter = holder != nullptr ? holder->Filter() : nullptr;
    if (filter != nullptr && filter->IsEnabled()) filter->SetEnabled(false);
}

// Picks the multiplier from the effect's settings or the fallback, compares the two rooms to
// choose a target gain, then moves the stored gain towards it. Each early exit goes through
// ResetRoom so that no old attenuation lingers.
void AcousticPropagationProcessor::RoomOcclusion(Engine::AudioSource& source, const SoundEffect& effect, bool is3D) {
    if (!enableRoomOcclusion || !is3D || AudioRuntimeFlags::IsRoomOcclusionSuppressed()) {
        ResetRoom(source);
        return;
    }
    float multiplier = 0.0f;
    if (const SoundSettings3D* settings = effect.SoundSettings3D) {
        if (!settings->UseRoomOcclusion) {
            ResetRoom(source);
            return;
        }
        multiplier = settings->RoomOcclusionVolumeMultiplier;
    } else {
        if (!forceRoomOcclusionForMissingS3D) {
            ResetRoom(source);
            return;
        }
        multiplier = fallbackRoomOcclusionMultiplier;
    }
    // Keeps occlusion from amplifying or inverting a sound, whatever number the asset or the
    // fallback holds.
    multiplier = std::clamp(multiplier, 0.0f, 1.0f);
    const RoomOcclusionId* listenerRoom = _listenerRoom.Get();
    const Room sourceRoomRef = SourceRoom(source, source.GetTransform()->GetPosition());
    const RoomOcclusionId* sourceRoom = sourceRoomRef.Get();
    // Stays at 1 when neither the listener nor the source is in a room, a case the branches below
    // leave alone.
    float target = 1.0f;
    if (listenerRoom == nullptr && sourceRoom != nullptr) {
        if (!occludeWhenListenerOutsideRooms) {
            ResetRoom(source);
            return;
        }
        target = multiplier;
    } else if (listenerRoom != nullptr && sourceRoom == nullptr) {
        if (!occludeWhenSourceOutsideRooms) {
            ResetRoom(source);
            return;
        }
        target = multiplier;
    } else if (listenerRoom != nullptr && sourceRoom != nullptr) {
        target = SameRoom(listenerRoom, sourceRoom) ? 1.0f : multiplier;
    }
    float* stored = _roomFactor.Find(&source);
    // With nothing stored the gain begins at the target, so a sound that starts behind a wall is
    // quiet from its first frame and does not fade down.
    const float current = stored != nullptr ? *stored : target;
    // A rising gain uses the attack time and a falling one the release time, converted from
    // milliseconds to seconds.
    const float constant = (target > current ? attackMs : releaseMs) / 1000.0f;
    // Exponential smoothing that depends on elapsed time and not on frame count. With a constant
    // of 0.5 s and a 0.05 s frame, alpha is about 0.095, so a gain going from 1 to 0.2 reaches
    // about 0.924. A time of zero or less jumps straight to the target and avoids the division.
    const float alpha =
        constant > 0.0f ? std::clamp(1.0f - std::exp(-Engine::Time::UnscaledDeltaTime() / constant), 0.0f, 1.0f)
                        : 1.0f;
    const float gain = current + (target - current) * alpha;
    _playback->SetAcousticVolumeGain(&source, gain);
    // The pointer leads into the table, so nothing between the Find above and this write may
    // insert into or erase from _roomFactor.
    if (stored != nullptr) *stored = gain;
    else _roomFactor[&source] = gain;
}

// Needs settings on the effect; unlike room occlusion it has no fallback for effects without them.
void AcousticPropagationProcessor::AirAbsorption(Engine::AudioSource& source, const SoundEffect& effect, bool is3D,
                                                 float distance) {
    const SoundSettings3D* settings = effect.SoundSettings3D;
    if (!enableAirAbsorption || !is3D || settings == nullptr || !settings->EnableAirAbsorption ||
        AudioRuntimeFlags::IsAirAbsorptionSuppressed()) {
        ResetAir(source);
        return;
    }
    Holder* cached = _lpfCache.Find(&source);
    // The entry is stored even when no holder is found, so the component search is not repeated
    // every frame. A holder added later is noticed once the entry has been dropped and made anew.
    if (cached == nullptr) {
        Holder& entry = _lpfCache[&source];
        if (Engine::GameObject* object = source.GetGameObject())
            entry.holder = object->GetComponent<AirAbsorptionFilterHolder>();
        cached = &entry;
    }
    AirAbsorptionFilterHolder* holder = cached->holder.Get();
    Engine::AudioLowPassFilter* filter = holder != nullptr ? holder->Filter() : nullptr;
    if (filter == nullptr) return;
    if (!filter->IsEnabled()) filter->SetEnabled(true);
    // The shorter of the two distances sets the range, and the floor prevents division by zero.
    // With a range of 20, a distance of 5 gives t = 0.25, and cutoffs of 22000 down to 1000 then
    // yield 16750.
    const float range = std::max(std::min(settings->MaxDistance, settings->MaxAirAbsorptionDistance), 0.0001f);
    const float t = std::clamp(distance / range, 0.0f, 1.0f);
    const float cutoff =
        settings->AirAbsorptionMaxCutoff + (settings->AirAbsorptionMinCutoff - settings->AirAbsorptionMaxCutoff) * t;
    // Skips the setter when the cutoff is practically unchanged, as for a source that keeps its
    // distance.
    if (!ApproximatelyEqual(cutoff, filter->GetCutoffFrequency())) filter->SetCutoffFrequency(cutoff);
}

void AcousticPropagationProcessor::Process(Engine::AudioSource& source, const glm::vec3& listener) {
    if (!source.IsPlaying()) {
        // A silent but still tracked source counts as seen, so a pause does not cost it its
        // smoothed gain, room or filter entry.
        _seenThisFrame[&source] = true;
        return;
    }
    const glm::vec3 position = source.GetTransform()->GetPosition();
    const float distanceSq = DistanceSquared(position, listener);
    // Left unmarked on purpose of the pruning below: its entries are dropped this same frame,
    // after the resets have used them. A source exactly at the limit is still processed.
    if (distanceSq > _maxDistanceSq) {
        ResetRoom(source);
        ResetAir(source);
        return;
    }
    // Marked before the effect lookup, so a source without an effect loses its gain but keeps its
    // cached room and holder.
    _seenThisFrame[&source] = true;
    const SoundEffect* effect = _playback->GetEffectForSource(&source);
    if (effect == nullptr) {
        ResetRoom(source);
        ResetAir(source);
        return;
    }
    // The comparison is strict: a blend equal to the minimum counts as 2D.
    const bool is3D = source.GetSpatialBlend() > minSpatialBlend;
    RoomOcclusion(source, *effect, is3D);
    AirAbsorption(source, *effect, is3D, std::sqrt(distanceSq));
}

// Gathers the unseen keys first and erases them afterwards, because erasing inside ForEach would
// change the map during its own walk.
template <typename Map>
void AcousticPropagationProcessor::Prune(Map& map) {
    if (map.Empty()) return;
    _pruneBuffer.clear();
    map.ForEach([this](const Engine::AudioSource* source, const auto&) {
        if (!_seenThisFrame.Contains(source)) _pruneBuffer.push_back(source);
    });
    for (const Engine::AudioSource* source : _pruneBuffer) map.Erase(source);
}

void AcousticPropagationProcessor::LateUpdate() {
    // Fetched on demand, so a service that does not exist yet is simply asked for again next
    // frame.
    if (_playback == nullptr) _playback = Audio::Playback();
    if (_playback == nullptr) return;
    Engine::Transform* listener = _playback->GetListenerTransform();
    if (listener == nullptr) return;
    const glm::vec3 listenerPosition = listener->GetPosition();
    // The listener's room follows the timer alone, so walking into another room can take up to one
    // interval to be heard.
    if (enableRoomOcclusion && Engine::Time::ScaledTime() >= _nextRoomPollTime) {
        _listenerRoom = ResolveRoom(listenerPosition);
        _nextRoomPollTime = Engine::Time::ScaledTime() + roomCheckInterval;
    }
    // Must be emptied before the walk and read after it; otherwise a source that has gone would
    // still count as seen and never be pruned.
    _seenThisFrame.Clear();
    for (Engine::AudioSource* source : _playback->EnumerateTrackedSources())
        if (source != nullptr && !source->IsMarkedForDestroy()) Process(*source, listenerPosition);
    Prune(_roomFactor);
    Prune(_sourceRoomCache);
    Prune(_lpfCache);
}

void AcousticPropagationProcessor::OnDisable() {
    if (_playback != nullptr)
        for (Engine::AudioSource* source : _playback->EnumerateTrackedSources())
            if (source != nullptr) {
                // These resets come before the tables are cleared, since ResetAir finds the filter
                // through _lpfCache.
                ResetRoom(*source);
                ResetAir(*source);
            }
    _roomFactor.Clear();
    _sourceRoomCache.Clear();
    _lpfCache.Clear();
    _seenThisFrame.Clear();
    _listenerRoom.Reset();
    // Zero makes the listener's room resolve on the first update after the component is enabled
    // again.
    _nextRoomPollTime = 0.0f;
    _playback = nullptr;
}

}  // namespace KorvaneAudio
