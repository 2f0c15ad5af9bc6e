/*
 * Casts flat fans of rays and reduces what they meet to a list of hits. ForEachRay yields the
 * directions for both casts and for RayCount, so the count and the casts agree. The passing cast
 * first looks for a kept fan with the same arguments and an unchanged world around it; failing
 * that, it gathers candidates once, casts ray by ray and keeps the result. The buffers and kept
 * fans are function statics that outlive a call, so a fresh cast overwrites what an earlier one
 * left.
 */
#include "player/gathering/CustomPhysics.h"

#include <algorithm>
#include <cstring>

#include <glm/gtc/quaternion.hpp>

#include "platform/core/GameObject.h"
#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsWorld.h"

namespace Tundralis::Gameplay {

namespace {

constexpr glm::vec3 WorldUp{0.0f, 1.0f, 0.0f};

bool CloserFirst(const Engine::RaycastHit& a, const Engine::RaycastHit& b) { return a.distance < b.distance; }

// Calls cast(ray direction) for every ray of the fan, left to right.
template <typename Cast>
void ForEachRay(float angle, const glm::vec3& direction, Cast&& cast,
                CustomPhysics::FanEdges edges = CustomPhysics::FanEdges::BelowRightEdge) {
    const float half = angle * 0.5f;
    // Written as a negated comparison so that a NaN angle is turned away along with 0 and negative
    // ones.
    if (!(half > -half)) return;
    if (edges == CustomPhysics::FanEdges::ThroughRightEdge) {
        // Counted from the left edge, so no sum of steps drifts past the right one; a fan
        // wider than a full turn casts one turn.
        const float last = half + 1e-3f;
        constexpr int MaxRays = static_cast<int>(360.0f / CustomPhysics::Accuracy) + 1;
        for (int i = 0; i < MaxRays; ++i) {
            // An angle of 30 gives -15, -5, 5 and 15 here, four rays; the other edge rule stops
            // before 15 and casts three.
            const float a = -half + static_cast<float>(i) * CustomPhysics::Accuracy;
            if (!(a <= last)) break;
            cast(glm::angleAxis(glm::radians(a), WorldUp) * direction);
        }
        return;
    }
    // A fan wider than a full turn casts one turn: past about 1e8 degrees a step no
    // longer changes the angle, and the loop would never end.
    constexpr int MaxRays = static_cast<int>(360.0f / CustomPhysics::Accuracy);
    int rays = 0;
    for (float a = -half; a < half && rays < MaxRays; a += CustomPhysics::Accuracy, ++rays) {
        // Positive angles about world up turn forward (+Z) towards right (+X).
        cast(glm::angleAxis(glm::radians(a), WorldUp) * direction);
    }
}

}  // namespace

std::array<Engine::RaycastHit, CustomPhysics::SingleCastHitsLimit>& CustomPhysics::RaycastHits() {
    static std::array<Engine::RaycastHit, SingleCastHitsLimit> hits;
    return hits;
}

std::vector<Engine::RaycastHit>& CustomPhysics::RaycastCache() {
    static std::vector<Engine::RaycastHit> cache = [] {
        std::vector<Engine::RaycastHit> made;
        made.reserve(SingleCastHitsLimit);
        return made;
    }();
    return cache;
}

std::vector<RaycastPassInfo>& CustomPhysics::PassCache() {
    static std::vector<RaycastPassInfo> cache = [] {
        std::vector<RaycastPassInfo> made;
        made.reserve(64);
        return made;
    }();
    return cache;
}

// Runs the real loop with a callback that only counts, so the edge rules and the full-turn limit
// apply unchanged. The direction passed in has no effect on the count.
int CustomPhysics::RayCount(float angle, FanEdges edges) {
    int count = 0;
    ForEachRay(angle, glm::vec3(0.0f, 0.0f, 1.0f), [&](const glm::vec3&) { ++count; }, edges);
    return count;
}

namespace {

// The most rays one look-up of candidates serves (a fan of a full turn and its edge).
constexpr int MaxSharedRays = 37;

// Compares bits, not values: 0.0f and -0.0f differ, which costs no more than a fresh cast, and a
// NaN matches itself. T must have no padding bytes.
template <typename T>
bool Same(const T& a, const T& b) {
    return std::memcmp(&a, &b, sizeof(T)) == 0;
}

// The last passing fans, each repeated while nothing its rays could meet
// changed: an idle avatar casts a fan for each of its tools every 0.1 s from
// where it stands.
struct KeptFan {
    glm::vec3 origin{0.0f};
    glm::vec3 direction{0.0f};
    float angle = 0.0f;
    float maxDistance = 0.0f;
    int passingLayer = 0;
    CustomPhysics::FanEdges edges = CustomPhysics::FanEdges::BelowRightEdge;
    // Handed to PhysicsWorld::Unchanged to decide whether the hits below may still be repeated.
    Engine::PhysicsWorld::Mark mark;
    std::vector<Engine::RaycastHit> hits;
};

constexpr std::size_t KeptFans = 4;
struct KeptFanList {
    std::array<KeptFan, KeptFans> fans;
    std::size_t next = 0;  // the one a new fan takes
};

KeptFanList& Kept() {
    static KeptFanList kept = [] {
        KeptFanList made;
        for (KeptFan& fan : made.fans) fan.hits.reserve(64);
        return made;
    }();
    return kept;
}

}  // namespace

// Fills hits and answers whether there are any. Without a current world nothing is reused or
// shared, and each ray does its own look-up.
bool CustomPhysics::ConeCastNonAllocPassing(const glm::vec3& origin, float angle, const glm::vec3& direction,
                                            float maxDistance, int passingLayer,
                                            std::vector<Engine::RaycastHit>& hits, FanEdges edges) {
    Engine::PhysicsWorld* world = Engine::PhysicsWorld::Current();
    KeptFanList& fans = Kept();
    KeptFan* same = nullptr;
    // The unraised origin is compared and stored, which is enough because VerticalOffset is
    // constant.
    for (KeptFan& fan : fans.fans)
        if (Same(fan.origin, origin) && Same(fan.direction, direction) && Same(fan.angle, angle) &&
            Same(fan.maxDistance, maxDistance) && fan.passingLayer == passingLayer && fan.edges == edges) {
            same = &fan;
            break;
        }
    if (world != nullptr && same != nullptr && world->Unchanged(same->mark)) {
        hits.assign(same->hits.begin(), same->hits.end());
        return !hits.empty();
    }
    auto& buffer = RaycastHits();
    auto& passed = RaycastCache();
    auto& records = PassCache();
    // The records are static and still hold the previous fan's objects, which would otherwise
    // appear in this result.
    records.clear();
    const glm::vec3 start = origin + WorldUp * VerticalOffset;
    // The rays share one look-up of candidates over the box of them all.
    Engine::Ray rays[MaxSharedRays];
    int rayCount = 0;
    // Stays true while Accuracy is 10, as a fan then has at most 37 rays. A finer step could
    // exceed the array, and the rays would be cast one by one from ForEachRay instead.
    bool fits = true;
    ForEachRay(angle, direction, [&](const glm::vec3& rayDirection) {
        if (rayCount < MaxSharedRays) rays[rayCount++] = Engine::Ray(start, rayDirection);
        else fits = false;
    }, edges);
    // Starts as the single point the rays leave from and grows to hold both ends of each ray, so
    // one query covers the whole fan.
    Engine::ColliderBounds box{start, start};
    for (int i = 0; i < rayCount; ++i) {
        const glm::vec3 end = rays[i].origin + rays[i].direction * maxDistance;
        box.min = glm::min(box.min, glm::min(rays[i].origin, end));
        box.max = glm::max(box.max, glm::max(rays[i].origin, end));
    }
    Engine::PhysicsWorld::Mark mark;
    const std::vector<Engine::Collider*>* candidates = nullptr;
    if (world != nullptr && fits && rayCount > 0) {
        mark = world->MarkFor(box, true);
        // A mark with world 0 leaves the candidates null, which sends each ray to RaycastNonAlloc.
        if (mark.world != 0) candidates = &world->Gather(box, true);
    }
    const auto cast = [&](const Engine::Ray& ray) {
        const int count = candidates != nullptr
                              ? Engine::Physics::RaycastNonAllocAmong(*candidates, ray, buffer, maxDistance)
                              : Engine::Physics::RaycastNonAlloc(ray, buffer, maxDistance);
        passed.clear();
        if (count <= 0) return;
        // The walk below stops at the first blocker, so the hits have to run from nearest to
        // farthest.
        std::sort(buffer.begin(), buffer.begin() + count, CloserFirst);
        for (int i = 0; i < count; ++i) {
            Engine::Collider* collider = buffer[i].GetCollider();
            if (collider == nullptr) continue;
            // A trigger neither blocks the ray nor counts as reached, even on a passing layer.
            if (collider->IsTrigger()) continue;
            const int layer = collider->GetGameObject()->GetLayer();
            // passingLayer is a bit mask, not a layer index: a mask of 8 lets layer 3 through (1
            // << 3 is 8) and stops at layer 0. The blocker itself is not recorded.
            if ((passingLayer & (1 << layer)) == 0) break;
            passed.push_back(buffer[i]);
        }
        for (const auto& hit : passed) {
            Engine::GameObject* object = hit.GetCollider()->GetGameObject();
            // Keeps one record per object, whether several rays or several of its colliders were
            // hit. The earliest ray wins, not the nearest hit: met at distance 3 by one ray and at
            // 2 by the next, the object keeps the hit at 3.
            const bool known = std::any_of(records.begin(), records.end(),
                                           [object](const RaycastPassInfo& record) { return record.Go == object; });
            if (!known) records.push_back(RaycastPassInfo{object, hit, 1, 0, 0});
        }
    };
    if (fits) {
        for (int i = 0; i < rayCount; ++i) cast(rays[i]);
    } else {
        ForEachRay(angle, direction, [&](const glm::vec3& rayDirection) { cast(Engine::Ray(start, rayDirection)); },
                   edges);
    }
    hits.clear();
    // Left unsorted: the order is ray by ray, and nearest first within a ray. Callers that want
    // the closest one can use GetClosestHit.
    for (const auto& record : records) hits.push_back(record.LastRay);
    // The same fan's entry is made anew, another fan takes the oldest.
    if (same == nullptr) {
        same = &fans.fans[fans.next];
        // Runs 0, 1, 2, 3 and back to 0. Refreshing a known fan leaves it alone, so that does not
        // push out another entry.
        fans.next = (fans.next + 1) % KeptFans;
    }
    KeptFan& kept = *same;
    kept.origin = origin;
    kept.direction = direction;
    kept.angle = angle;
    kept.maxDistance = maxDistance;
    kept.passingLayer = passingLayer;
    kept.edges = edges;
    kept.mark = mark;
    // An empty result is kept too, so a fan that met nothing is also repeated without casting.
    kept.hits.assign(hits.begin(), hits.end());
    return !hits.empty();
}

// Unlike the passing cast, this one keeps nothing between calls and does not merge hits: an object
// met by three rays is listed three times.
int CustomPhysics::ConeCastNonAlloc(const glm::vec3& origin, float angle, const glm::vec3& direction,
                                    std::vector<Engine::RaycastHit>& hits, float maxDistance, int layerMask) {
    auto& buffer = RaycastHits();
    hits.clear();
    int sum = 0;
    const glm::vec3 start = origin + WorldUp * VerticalOffset;
    // No edge rule is given, so the right edge is left out: 20 degrees casts at -10 and 0.
    ForEachRay(angle, direction, [&](const glm::vec3& rayDirection) {
        const int count =
            Engine::Physics::RaycastNonAlloc(Engine::Ray(start, rayDirection), buffer, maxDistance, layerMask);
        // Copied out at once, because the next ray reuses the buffer.
        for (int i = 0; i < count; ++i) hits.push_back(buffer[i]);
        sum += count;
    });
    // Stable, so hits at equal distances stay in the order of their rays, left to right.
    std::stable_sort(hits.begin(), hits.end(), CloserFirst);
    return sum;
}

int CustomPhysics::ConeCastNonAlloc(const glm::vec3& origin, float angle, const glm::vec3& direction,
                                    std::vector<Engine::RaycastHit>& hits, float maxDistance) {
    return ConeCastNonAlloc(origin, angle, direction, hits, maxDistance, Engine::Physics::AllLayers);
}

Engine::RaycastHit CustomPhysics::GetClosestHit(std::span<const Engine::RaycastHit> hits, const glm::vec3& rayOrigin,
                                                int hitsCount, bool ignoreTriggers, bool ignoreYAxis) {
    // Guards against a count larger than the span; a negative count skips the loop and yields the
    // empty hit.
    const int count = std::min<int>(hitsCount, static_cast<int>(hits.size()));
    const Engine::RaycastHit* best = nullptr;
    float bestDistance = 0.0f;
    for (int i = 0; i < count; ++i) {
        const Engine::Collider* collider = hits[i].GetCollider();
        if (collider == nullptr) continue;
        if (ignoreTriggers && collider->IsTrigger()) continue;
        glm::vec3 offset = hits[i].point - rayOrigin;
        if (ignoreYAxis) offset.y = 0.0f;
        // Squared distance is enough for comparing. It is measured from rayOrigin rather than read
        // from hit.distance so that height can be dropped: an offset of (3, 4, 0) counts as 25, or
        // as 9 with ignoreYAxis.
        const float distance = glm::dot(offset, offset);
        if (best == nullptr || distance < bestDistance) {
            best = &hits[i];
            bestDistance = distance;
        }
    }
    return best != nullptr ? *best : Engine::RaycastHit{};
}

}  // namespace Tundralis::Gameplay
