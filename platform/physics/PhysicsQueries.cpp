/*
 * Casts rays and spheres against the colliders of the current physics world, and answers
 * nearest-point and bounds questions. A cast gathers candidates along the ray, drops those that
 * layer or trigger rules exclude, runs the exact test and then keeps the nearest hit, the nearest
 * few or all of them. Rays are solved directly against boxes, spheres and capsules, or handed to a
 * mesh collider's triangles; swept spheres advance step by step using the distance to the volume.
 * The distances assume ray directions of unit length. Without a current world the queries find
 * nothing.
 */
#include "platform/physics/PhysicsQueries.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/physics/Collider.h"
#include "platform/physics/MeshCollider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/ShapeMath.h"

namespace Engine {

// Null when the hit holds no collider, as after a cast that missed.
Transform* RaycastHit::GetTransform() const {
    Collider* hit = collider.Get();
    return hit == nullptr ? nullptr : hit->GetTransform();
}

namespace {

// The gap at which a swept sphere counts as touching. The sweep closes in on a surface without
// having to reach it exactly, so a reported distance may fall slightly short.
constexpr float kSkin = 1e-4f;
// Bounds the sweep: a sphere grazing past a surface takes many small steps, and one that runs out
// of them is a miss.
constexpr int kMaxAdvanceSteps = 96;

bool Admitted(const Collider& collider, int layerMask, QueryTriggerInteraction triggers) {
    const int layer = collider.GetGameObject()->GetLayer();
    // A layer outside 0..31 has no bit in the mask, so the mask does not exclude it.
    if (layer >= 0 && layer < 32 && (layerMask & (1 << layer)) == 0) return false;
    // Solid colliders are in whatever `triggers` says. For triggers, UseGlobal defers to the
    // shared setting, and otherwise Collide alone lets them in.
    if (!collider.IsTrigger()) return true;
    if (triggers == QueryTriggerInteraction::UseGlobal) return Physics::QueriesHitTriggers();
    return triggers == QueryTriggerInteraction::Collide;
}

glm::vec3 SafeNormal(const glm::vec3& v, const glm::vec3& fallback) {
    const float length = glm::length(v);
    // A vector too short to give a direction would divide by nearly zero; the fallback is used
    // instead.
    return length > 1e-6f ? v / length : fallback;
}

// The distance from `point` to the volume's surface (0 inside) and the surface point.
float DistanceTo(const ColliderVolume& volume, const glm::vec3& point, glm::vec3& closest) {
    if (volume.shape == ColliderShape::Box) {
        closest = ShapeMath::ClosestOnBox(volume, point);
        return glm::length(point - closest);
    }
    // Sphere and capsule share this path: a sphere's segment has equal ends, so its core point is
    // the centre.
    const glm::vec3 core = ShapeMath::ClosestOnSegment(volume.a, volume.b, point);
    const glm::vec3 offset = point - core;
    const float length = glm::length(offset);
    // Returning here for inside points also keeps the division below away from a zero length.
    // Outside, a point 5 from the core with radius 2 gives distance 3 and a surface point 2 from
    // the core.
    if (length <= volume.radius) {
        closest = point;
        return 0.0f;
    }
    closest = core + offset / length * volume.radius;
    return length - volume.radius;
}

// Ray against a sphere of `radius` round `center`; the entry distance or -1.
float RaySphere(const glm::vec3& origin, const glm::vec3& direction, const glm::vec3& center, float radius) {
    const glm::vec3 m = origin - center;
    // The quadratic for a unit direction, whose leading factor is 1. A centre 10 ahead with radius
    // 2 gives b = -10, c = 96, discriminant 4 and t = 8.
    const float b = glm::dot(m, direction);
    const float c = glm::dot(m, m) - radius * radius;
    // Outside the sphere and heading away from it.
    if (c > 0.0f && b > 0.0f) return -1.0f;
    const float discriminant = b * b - c;
    if (discriminant < 0.0f) return -1.0f;
    // The nearer root is the entry. Negative, it means the origin is already inside, which counts
    // as no entry.
    const float t = -b - std::sqrt(discriminant);
    return t < 0.0f ? -1.0f : t;
}

// Ray against a capsule (segment a-b, radius); the entry distance or -1.
float RayCapsule(const glm::vec3& origin, const glm::vec3& direction, const ColliderVolume& capsule) {
    // The smallest valid entry among the two end spheres and the side; -1 marks "none yet".
    float best = -1.0f;
    const auto consider = [&best](float t) {
        if (t >= 0.0f && (best < 0.0f || t < best)) best = t;
    };
    consider(RaySphere(origin, direction, capsule.a, capsule.radius));
    consider(RaySphere(origin, direction, capsule.b, capsule.radius));
    const glm::vec3 axis = capsule.b - capsule.a;
    const float length = glm::length(axis);
    // With equal ends there is no side, and the spheres above have answered.
    if (length > 1e-6f) {
        const glm::vec3 unit = axis / length;
        // The side of the infinite cylinder, kept where it lies between the caps.
        const glm::vec3 m = origin - capsule.a;
        // Removing the parts along the axis leaves a ray against a circle. For a segment from
        // (0,0,0) to (0,4,0), radius 1, and a ray from (-5,2,0) along +x: a = 1, b = -5, c = 24,
        // so t = 4.
        const glm::vec3 dPerp = direction - unit * glm::dot(direction, unit);
        const glm::vec3 mPerp = m - unit * glm::dot(m, unit);
        const float a = glm::dot(dPerp, dPerp);
        const float b = glm::dot(mPerp, dPerp);
        const float c = glm::dot(mPerp, mPerp) - capsule.radius * capsule.radius;
        // A ray parallel to the axis can enter through the end spheres alone.
        if (a > 1e-12f) {
            const float discriminant = b * b - a * c;
            if (discriminant >= 0.0f) {
                const float t = (-b - std::sqrt(discriminant)) / a;
                // How far along the segment the side is met; beyond either end the cylinder is not
                // part of the capsule. In the example above it is 2 of 4, so the hit stands.
                const float along = glm::dot(m + direction * t, unit);
                if (t >= 0.0f && along >= 0.0f && along <= length) consider(t);
            }
        }
    }
    return best;
}

// Ray against an oriented box; the entry distance and face normal, or -1.
float RayBox(const glm::vec3& origin, const glm::vec3& direction, const ColliderVolume& box, glm::vec3& normal) {
    // The transpose of a rotation is its inverse; in the box's frame the faces lie at plus and
    // minus the half extents.
    const glm::mat3 toLocal = glm::transpose(box.rotation);
    const glm::vec3 o = toLocal * (origin - box.center);
    const glm::vec3 d = toLocal * direction;
    // Starting at 0 means that faces behind the origin set no axis, which is how an origin inside
    // is recognised below.
    float entry = 0.0f;
    float exit = std::numeric_limits<float>::infinity();
    int axis = -1;
    float sign = 0.0f;
    for (int i = 0; i < 3; ++i) {
        // Parallel to this pair of faces: the ray is between them all along or not at all.
        if (std::abs(d[i]) < 1e-12f) {
            if (o[i] < -box.halfExtents[i] || o[i] > box.halfExtents[i]) return -1.0f;
            continue;
        }
        float t1 = (-box.halfExtents[i] - o[i]) / d[i];
        float t2 = (box.halfExtents[i] - o[i]) / d[i];
        // A ray going up the axis enters by the low face, whose normal points down; the swap below
        // covers the other way. From -5 along +x into half extent 1: t1 = 4, t2 = 6, normal (-1,
        // 0, 0).
        float faceSign = -1.0f;
        if (t1 > t2) {
            std::swap(t1, t2);
            faceSign = 1.0f;
        }
        if (t1 > entry) {
            entry = t1;
            axis = i;
            sign = faceSign;
        }
        exit = std::min(exit, t2);
        // The ray leaves one pair of faces before it has entered another, so it misses the box.
        if (entry > exit) return -1.0f;
    }
    if (axis < 0) return -1.0f;  // the origin is inside
    glm::vec3 local(0.0f);
    local[axis] = sign;
    normal = box.rotation * local;
    return entry;
}

bool CastRay(const Ray& ray, const ColliderVolume& volume, float maxDistance, RaycastHit& hit) {
    // The callers reuse one hit for many colliders; without this reset a volume hit would carry
    // the triangle data of a mesh tried before it.
    hit.triangleIndex = -1;
    hit.barycentricCoordinate = glm::vec3(0.0f);
    hit.textureCoord = glm::vec2(0.0f);
    glm::vec3 closest;
    // An origin exactly on the surface has distance 0 and counts as inside.
    if (DistanceTo(volume, ray.origin, closest) <= 0.0f) return false;  // starts inside
    float t;
    glm::vec3 normal(0.0f);
    if (volume.shape == ColliderShape::Box) {
        t = RayBox(ray.origin, ray.direction, volume, normal);
    } else {
        t = RayCapsule(ray.origin, ray.direction, volume);
        if (t >= 0.0f) {
            const glm::vec3 point = ray.GetPoint(t);
            // On a sphere or capsule the normal runs from the core segment to the point. With no
            // radius the two coincide, and the normal points back along the ray.
            normal = SafeNormal(point - ShapeMath::ClosestOnSegment(volume.a, volume.b, point), -ray.direction);
        }
    }
    // A hit exactly at maxDistance still counts.
    if (t < 0.0f || t > maxDistance) return false;
    hit.point = ray.GetPoint(t);
    hit.normal = normal;
    hit.distance = t;
    return true;
}

// A ray against one collider: a mesh collider's triangles, any other's volume.
bool CastRay(const Ray& ray, const Collider& collider, float maxDistance, RaycastHit& hit) {
    // Shape() has to be asked, because a mesh collider's volume calls itself a box. The cast
    // relies on no other class answering Mesh.
    if (collider.Shape() == ColliderShape::Mesh)
        return static_cast<const MeshCollider&>(collider).Raycast(ray, maxDistance, hit);
    return CastRay(ray, PhysicsWorld::ColliderVolumeOf(collider), maxDistance, hit);
}

bool CastSphere(const Ray& ray, float radius, const ColliderVolume& volume, float maxDistance, RaycastHit& hit) {
    hit.triangleIndex = -1;
    hit.barycentricCoordinate = glm::vec3(0.0f);
    hit.textureCoord = glm::vec2(0.0f);
    glm::vec3 closest;
    // A sphere that already touches the volume at the start does not hit it.
    if (DistanceTo(volume, ray.origin, closest) <= radius) return false;  // starts overlapping
    // Conservative advancement: never step past the surface.
    float t = 0.0f;
    // Nothing of the volume is nearer than `gap`, so the centre can move that far without passing
    // through. Head-on at a wall 10 away with radius 1, the first step is 9 and the second finds
    // the gap closed: distance 9.
    for (int step = 0; step < kMaxAdvanceSteps; ++step) {
        const glm::vec3 center = ray.GetPoint(t);
        const float gap = DistanceTo(volume, center, closest) - radius;
        if (gap <= kSkin) {
            hit.point = closest;
            hit.normal = SafeNormal(center - closest, -ray.direction);
            hit.distance = t;
            return true;
        }
        t += gap;
        // All the way up to t was free, so there is no touch within maxDistance.
        if (t > maxDistance) return false;
    }
    return false;
}

// Keeps the nearest hits: a full buffer gives its farthest entry up for a nearer one.
void Keep(std::span<RaycastHit> results, int& count, const RaycastHit& hit) {
    // `count` stops at the buffer's size; later hits can replace entries but not add any.
    if (count < static_cast<int>(results.size())) {
        results[static_cast<size_t>(count++)] = hit;
        return;
    }
    if (results.empty()) return;
    size_t farthest = 0;
    for (size_t i = 1; i < results.size(); ++i)
        if (results[i].distance > results[farthest].distance) farthest = i;
    // Holding 5 and 9, a buffer of two gives up the 9 for a 7. An equal distance leaves the older
    // entry in place.
    if (hit.distance < results[farthest].distance) results[farthest] = hit;
}

// What a ray (or a sphere of `radius` along it) may touch: the broad phase
// walks the grid cells along it. Null without a physics world.
const std::vector<Collider*>* AlongRay(const Ray& ray, float maxDistance, float radius) {
    PhysicsWorld* world = PhysicsWorld::Current();
    if (world == nullptr) return nullptr;
    // Points at the world's own list instead of copying it.
    return &world->GatherAlong(ray.origin, ray.direction, maxDistance, radius, true);
}

template <typename Cast>
int CastAll(const std::vector<Collider*>* candidates, std::span<RaycastHit> results, int layerMask,
            QueryTriggerInteraction triggers, const Cast& cast) {
    int count = 0;
    if (candidates == nullptr) return 0;
    RaycastHit hit;
    for (Collider* collider : *candidates) {
        // The cheap layer and trigger check comes before the exact cast.
        if (!Admitted(*collider, layerMask, triggers)) continue;
        if (!cast(*collider, hit)) continue;
        // The casts fill in the geometry but not the collider.
        hit.collider = collider;
        Keep(results, count, hit);
    }
    return count;
}

template <typename Cast>
bool CastNearest(const std::vector<Collider*>* candidates, RaycastHit& result, int layerMask,
                 QueryTriggerInteraction triggers, const Cast& cast) {
    // Reset first, so a miss leaves the caller a default hit and not an old one.
    result = RaycastHit{};
    if (candidates == nullptr) return false;
    RaycastHit hit;
    bool found = false;
    for (Collider* collider : *candidates) {
        if (!Admitted(*collider, layerMask, triggers)) continue;
        if (!cast(*collider, hit)) continue;
        // At equal distances the earlier candidate stays, so the order of the candidates settles
        // ties.
        if (found && hit.distance >= result.distance) continue;
        hit.collider = collider;
        result = hit;
        found = true;
    }
    return found;
}

}  // namespace

bool Physics::Raycast(const Ray& ray, RaycastHit& hit, float maxDistance, int layerMask,
                      QueryTriggerInteraction triggers) {
    // The same maxDistance limits the look-up and the exact test: the first finds what may be
    // near, the second decides.
    return CastNearest(AlongRay(ray, maxDistance, 0.0f), hit, layerMask, triggers,
                       [&](const Collider& collider, RaycastHit& candidate) {
                           return CastRay(ray, collider, maxDistance, candidate);
                       });
}

bool Physics::Raycast(const Ray& ray, float maxDistance, int layerMask, QueryTriggerInteraction triggers) {
    RaycastHit hit;
    return Raycast(ray, hit, maxDistance, layerMask, triggers);
}

std::vector<RaycastHit> Physics::RaycastAll(const Ray& ray, float maxDistance, int layerMask,
                                            QueryTriggerInteraction triggers) {
    std::vector<RaycastHit> hits;
    const std::vector<Collider*>* candidates = AlongRay(ray, maxDistance, 0.0f);
    if (candidates == nullptr) return hits;
    RaycastHit hit;
    // No buffer limit here, so Keep is not needed and hits stay in candidate order.
    for (Collider* collider : *candidates) {
        if (!Admitted(*collider, layerMask, triggers)) continue;
        if (!CastRay(ray, *collider, maxDistance, hit)) continue;
        hit.collider = collider;
        hits.push_back(hit);
    }
    return hits;
}

int Physics::RaycastNonAlloc(const Ray& ray, std::span<RaycastHit> results, float maxDistance, int layerMask,
                             QueryTriggerInteraction triggers) {
    return CastAll(AlongRay(ray, maxDistance, 0.0f), results, layerMask, triggers,
                   [&](const Collider& collider, RaycastHit& candidate) {
                       return CastRay(ray, collider, maxDistance, candidate);
                   });
}

int Physics::RaycastNonAllocAmong(const std::vector<Collider*>& candidates, const Ray& ray,
                                  std::span<RaycastHit> results, float maxDistance, int layerMask,
                                  QueryTriggerInteraction triggers) {
    // The ray's own look-up would take the candidates whose boxes meet the
    // ray's box (or fewer that it cannot hit), in the same order.
    const glm::vec3 end = ray.origin + ray.direction * maxDistance;
    const ColliderBounds swept{glm::min(ray.origin, end), glm::max(ray.origin, end)};
    // An infinite maxDistance makes the end infinite, or NaN where a direction component is 0 (0
    // times infinity). Such a box cannot be compared, so every candidate goes on to the exact
    // test.
    const bool everything = !swept.IsFinite();
    int count = 0;
    RaycastHit hit;
    for (Collider* collider : candidates) {
        // The shared list was gathered for several rays; this drops what this ray's own box does
        // not meet.
        if (!everything && !PhysicsWorld::ColliderBoundsOf(*collider).Overlaps(swept)) continue;
        if (!Admitted(*collider, layerMask, triggers)) continue;
        if (!CastRay(ray, *collider, maxDistance, hit)) continue;
        hit.collider = collider;
        Keep(results, count, hit);
    }
    return count;
}

bool Physics::SphereCast(const Ray& ray, float radius, RaycastHit& hit, float maxDistance, int layerMask,
                         QueryTriggerInteraction triggers) {
    // Uses the collider's volume whatever its shape, so a swept sphere meets a mesh collider's box
    // and not its triangles. The radius also widens the look-up.
    return CastNearest(AlongRay(ray, maxDistance, radius), hit, layerMask, triggers,
                       [&](const Collider& collider, RaycastHit& candidate) {
                           return CastSphere(ray, radius, PhysicsWorld::ColliderVolumeOf(collider), maxDistance,
                                             candidate);
                       });
}

int Physics::SphereCastNonAlloc(const Ray& ray, float radius, std::span<RaycastHit> results, float maxDistance,
                                int layerMask, QueryTriggerInteraction triggers) {
    return CastAll(AlongRay(ray, maxDistance, radius), results, layerMask, triggers,
                   [&](const Collider& collider, RaycastHit& candidate) {
                       return CastSphere(ray, radius, PhysicsWorld::ColliderVolumeOf(collider), maxDistance,
                                         candidate);
                   });
}

int Physics::OverlapSphereNonAlloc(const glm::vec3& center, float radius, std::span<Collider*> results, int layerMask,
                                   QueryTriggerInteraction triggers) {
    PhysicsWorld* world = PhysicsWorld::Current();
    if (world == nullptr) return 0;
    ColliderVolume query;
    query.shape = ColliderShape::Sphere;
    // Both segment ends are needed as well as the centre, since Overlaps treats a sphere as a
    // segment with a radius.
    query.center = query.a = query.b = center;
    query.radius = radius;
    // Nearest first when the buffer is full: distance from the centre to each collider.
    int count = 0;
    // Kept on the stack to avoid an allocation. With a buffer of more than 64 entries distances
    // are not tracked, and the first colliders found stay once it is full.
    float distances[64];
    const bool tracked = results.size() <= std::size(distances);
    for (Collider* collider : world->Gather(ColliderBounds::Of(query), true)) {
        if (!Admitted(*collider, layerMask, triggers)) continue;
        const ColliderVolume& volume = PhysicsWorld::ColliderVolumeOf(*collider);
        if (!Overlaps(query, volume)) continue;
        glm::vec3 closest;
        const float distance = DistanceTo(volume, center, closest);
        if (count < static_cast<int>(results.size())) {
            // distances[i] belongs to results[i]; both must change together.
            if (tracked) distances[count] = distance;
            results[static_cast<size_t>(count++)] = collider;
        } else if (tracked && !results.empty()) {
            size_t farthest = 0;
            for (size_t i = 1; i < results.size(); ++i)
                if (distances[i] > distances[farthest]) farthest = i;
            // A collider holding the centre has distance 0 and, once in, is not displaced.
            if (distance < distances[farthest]) {
                distances[farthest] = distance;
                results[farthest] = collider;
            }
        }
    }
    return count;
}

glm::vec3 Physics::ClosestPoint(const glm::vec3& point, const Collider& collider) { return collider.ClosestPoint(point); }

Bounds Collider::GetBounds() const {
    // Placed afresh from the transform and not read from the world's kept copy, so this also works
    // for a collider that is not enabled.
    const ColliderVolume volume = WorldVolume();
    if (volume.shape == ColliderShape::Box) {
        glm::vec3 extents(0.0f);
        // Sums how far each turned box axis reaches along the world axis. Half extents (2, 1, 1)
        // turned 90 degrees about z give (1, 2, 1). Bounds takes the full size, hence the
        // doubling.
        for (int axis = 0; axis < 3; ++axis)
            for (int i = 0; i < 3; ++i) extents[axis] += std::abs(volume.rotation[i][axis]) * volume.halfExtents[i];
        return Bounds(volume.center, extents * 2.0f);
    }
    const glm::vec3 r(volume.radius);
    // The box around both end spheres, which holds the whole capsule.
    return Bounds::FromMinMax(glm::min(volume.a, volume.b) - r, glm::max(volume.a, volume.b) + r);
}

glm::vec3 Collider::ClosestPoint(const glm::vec3& point) const {
    glm::vec3 closest;
    // For a mesh collider this is the nearest point of its box, not of its triangles.
    DistanceTo(WorldVolume(), point, closest);
    return closest;
}

}  // namespace Engine
