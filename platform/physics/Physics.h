#pragma once

#include <cstdint>
#include <limits>
#include <span>
#include <vector>

#include <glm/glm.hpp>

#include "platform/camera/Ray.h"
#include "platform/physics/PhysicsQueries.h"

namespace Engine {

class Collider;
struct ColliderVolume;

// The queries of the headless physics over the current runtime's enabled
// colliders, and the layer collision matrix.
class Physics {
public:
    static constexpr int AllLayers = -1;

    // Fills `results` (cleared first) with the colliders, triggers included,
    // overlapping the capsule from p0 to p1; answers their number. Layers
    // outside `layerMask` are left out.
    static int OverlapCapsule(const glm::vec3& p0, const glm::vec3& p1, float radius,
                              std::vector<Collider*>& results, int layerMask = AllLayers);
    static int OverlapSphere(const glm::vec3& center, float radius, std::vector<Collider*>& results,
                             int layerMask = AllLayers);
    // The axis-aligned box of `halfExtents` around `center`, triggers included.
    static int OverlapBox(const glm::vec3& center, const glm::vec3& halfExtents, std::vector<Collider*>& results,
                          int layerMask = AllLayers);

    // Ray and sphere casts, overlaps and closest points (PhysicsQueries.cpp).
    // A cast never hits a collider it starts in. The buffer forms fill the
    // caller's span and answer how many entries they wrote; when more is hit
    // than fits, the nearest stay, in collider order.
    static constexpr float Infinity = std::numeric_limits<float>::infinity();
    static bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance = Infinity, int layerMask = AllLayers,
                        QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    static bool Raycast(const Ray& ray, float maxDistance = Infinity, int layerMask = AllLayers,
                        QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    // Every hit in collider order; allocates.
    static std::vector<RaycastHit> RaycastAll(const Ray& ray, float maxDistance = Infinity, int layerMask = AllLayers,
                                              QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    static int RaycastNonAlloc(const Ray& ray, std::span<RaycastHit> results, float maxDistance = Infinity,
                               int layerMask = AllLayers,
                               QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    // RaycastNonAlloc among `candidates` instead of the world's look-up: a
    // gather (controllers included, in joining order) over bounds that hold
    // the ray's whole box, made once for several rays. Answers what
    // RaycastNonAlloc answers while the world has not changed since.
    static int RaycastNonAllocAmong(const std::vector<Collider*>& candidates, const Ray& ray,
                                    std::span<RaycastHit> results, float maxDistance, int layerMask = AllLayers,
                                    QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    // A sphere of `radius` swept from the ray's origin; `distance` is how far the centre travelled.
    static bool SphereCast(const Ray& ray, float radius, RaycastHit& hit, float maxDistance = Infinity,
                           int layerMask = AllLayers, QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    static int SphereCastNonAlloc(const Ray& ray, float radius, std::span<RaycastHit> results,
                                  float maxDistance = Infinity, int layerMask = AllLayers,
                                  QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    static int OverlapSphereNonAlloc(const glm::vec3& center, float radius, std::span<Collider*> results,
                                     int layerMask = AllLayers,
                                     QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    // The point of the collider nearest to `point` (the point itself inside it).
    static glm::vec3 ClosestPoint(const glm::vec3& point, const Collider& collider);
    // Whether UseGlobal queries see triggers (true by default).
    static bool QueriesHitTriggers() { return _queriesHitTriggers; }
    static void SetQueriesHitTriggers(bool hit) {
        if (hit != _queriesHitTriggers) ++_settingsVersion;
        _queriesHitTriggers = hit;
    }
    // Grows whenever the layer collision matrix or the trigger setting
    // changes (kept query results hold while it does not).
    static std::uint64_t SettingsVersion() { return _settingsVersion; }

    // Whether contacts between the two layers (0..31) are ignored.
    static void IgnoreLayerCollision(int layer1, int layer2, bool ignore = true);
    static bool GetIgnoreLayerCollision(int layer1, int layer2);
    // Every pair collides again.
    static void ResetLayerCollisions();
    // Whether contacts between these two colliders are ignored. Bodies here
    // never collide with one another, so the pair is kept for those who ask;
    // it ends with either collider.
    static void IgnoreCollision(Collider& a, Collider& b, bool ignore = true);
    static bool GetIgnoreCollision(const Collider& a, const Collider& b);

    // Whether the two volumes overlap (touching counts).
    static bool Overlaps(const ColliderVolume& a, const ColliderVolume& b);

private:
    static inline std::uint32_t _ignored[32] = {};
    static inline bool _queriesHitTriggers = true;
    static inline std::uint64_t _settingsVersion = 1;
};

}  // namespace Engine
