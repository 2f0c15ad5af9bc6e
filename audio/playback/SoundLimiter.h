/*
 * Declares the limiter that a play passes before it gets a source. Reservations are taken by
 * request and returned either by request or by the voice that was bound to them, while times are
 * checked and recorded in separate calls. Both kinds of record share the same scopes but live in
 * separate maps, so a slot can be released while the time of its play goes on counting.
 */
#pragma once

#include <vector>

#include <glm/glm.hpp>

#include "audio/playback/ContextKey.h"
#include "audio/playback/FlatMap.h"
#include "audio/playback/InstanceLimitMode.h"
#include "audio/playback/PolyGroup.h"
#include "audio/playback/SoundEffect.h"
#include "audio/playback/SoundPlayRequest.h"
#include "audio/playback/TransformKey.h"
#include "audio/playback/Vector3Key.h"

namespace KorvaneAudio {

struct Voice;

// The two authored limits of sound effects, within the scope the effect's
// LimitMode chooses (or its whole PolyGroup): concurrency reservations and
// the least time between plays, on unscaled time.
class SoundLimiter {
public:
    static constexpr float PositionKeyStaleSeconds = 60.0f;

    SoundLimiter();

    // On success the count is already raised.
    bool CanReserveSlot(const SoundPlayRequest& request);
    // Not a mere query, despite its name: a true answer may have taken a slot, so calling it twice
    // for one play takes two.
    bool CanPlayByConcurrency(const SoundPlayRequest& request) { return CanReserveSlot(request); }
    void ReleaseSlotFromRequest(const SoundPlayRequest& request);
    void ReleaseConcurrencySlot(const SoundPlayRequest& request) { ReleaseSlotFromRequest(request); }
    void BindVoicePositionKey(Voice& voice, const SoundPlayRequest& request) const;
    void ReleaseSlotFromVoice(const Voice* voice);
    void ReleaseConcurrencySlot(const Voice* voice) { ReleaseSlotFromVoice(voice); }
    bool MatchesConcurrencyScope(const Voice& voice, const SoundPlayRequest& request) const;
    bool CanPlayByMinimumDelay(const SoundPlayRequest& request) const;
    void RecordMinimumDelay(const SoundPlayRequest& request);
    void PurgeStaleEntries();
    void Reset();

    static InstanceLimitMode ResolveLimiterMode(const SoundPlayRequest& request);
    // SoundOwner, else TargetTransform; none when neither exists.
    static const Engine::Transform* ScopeOwner(const SoundPlayRequest& request);
    // False when the request has neither a position nor a usable target; the position is then the
    // origin.
    static bool RequestPosition(const SoundPlayRequest& request, glm::vec3& position);

    // Counts for inspection (0 when absent).
    int GlobalCount(const SoundEffect* effect) const;
    int GroupCount(const PolyGroup* group) const;
    std::size_t PerPositionTimeCount() const { return _vectorTimes.Size(); }
    std::size_t PerTransformTimeCount() const { return _transformTimes.Size(); }
    std::size_t PerContextTimeCount() const { return _contextTimes.Size(); }

private:
    struct EffectTime {
        float time = 0.0f;
        Engine::Ref<SoundEffect> effect;
    };
    struct GroupTime {
        float time = 0.0f;
        Engine::Ref<PolyGroup> group;
    };

    // Unlimited means that nothing is counted, whereas Global is one count per effect.
    enum class Scope { Group, Unlimited, Vector, Context, Transform, Global, None };
    Scope ReservationScope(const SoundPlayRequest& request, const SoundEffect& effect, glm::vec3& position,
                           const Engine::Transform*& owner) const;

    // Slots in use, one map for each counted scope. An entry must outlive its key's object while a
    // voice still holds a slot.
    FlatMap<const SoundEffect*, int> _globalCounts;
    FlatMap<const PolyGroup*, int> _groupCounts;
    FlatMap<TransformKey, int> _transformCounts;
    FlatMap<ContextKey, int> _contextCounts;
    FlatMap<Vector3Key, int> _vectorCounts;

    // Last play times on the unscaled clock, kept after the voice has ended.
    FlatMap<const SoundEffect*, EffectTime> _globalTimes;
    FlatMap<TransformKey, float> _transformTimes;
    FlatMap<Vector3Key, float> _vectorTimes;
    FlatMap<ContextKey, float> _contextTimes;
    FlatMap<const PolyGroup*, GroupTime> _groupTimes;

    std::vector<TransformKey> _scratchTransforms;
    std::vector<ContextKey> _scratchContexts;
    std::vector<Vector3Key> _scratchVectors;
    std::vector<const SoundEffect*> _scratchEffects;
    std::vector<const PolyGroup*> _scratchGroups;
};

}  // namespace KorvaneAudio
