/*
 * Answers overlap queries against the current physics world and keeps the rules for ignored
 * contacts. A query is built as a ColliderVolume, the world gathers candidates by bounds, and the
 * layer mask and the exact shape test then thin them out. The layer matrix and the per-collider
 * ignore lists are stored on both sides, so a look-up reads one side. The overlap queries here
 * consult neither of them.
 */
#include "platform/physics/Physics.h"

#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/ShapeMath.h"

namespace Engine {

namespace {

// Guards both the 32 rows of the matrix and the shifts by a layer number.
bool LayerValid(int layer) { return layer >= 0 && layer < 32; }

}  // namespace

// Mesh colliders arrive here as boxes, since their volume carries the Box shape.
bool Physics::Overlaps(const ColliderVolume& a, const ColliderVolume& b) {
    if (a.shape == ColliderShape::Box && b.shape == ColliderShape::Box) return ShapeMath::BoxesOverlap(a, b);
    // Swapping puts the box second, so the call recurses once at most.
    if (a.shape == ColliderShape::Box) return Overlaps(b, a);
    // `a` is a sphere or a capsule: a segment with a radius.
    if (b.shape == ColliderShape::Box) {
        const ShapeMath::Closest closest = ShapeMath::SegmentToBox(a.a, a.b, b);
        return closest.distance <= a.radius;
    }
    const ShapeMath::Closest closest = ShapeMath::SegmentToSegment(a.a, a.b, b.a, b.b);
    // Radii 1 and 0.5 with segments 1.5 apart just touch, which counts.
    return closest.distance <= a.radius + b.radius;
}

namespace {

// The colliders, triggers included, in the mask's layers whose volumes meet `query`.
int OverlapVolume(const ColliderVolume& query, std::vector<Collider*>& results, int layerMask) {
    // Cleared before the world is looked up, so without a world the caller gets an empty list, not
    // old results.
    results.clear();
    PhysicsWorld* world = PhysicsWorld::Current();
    if (world == nullptr) return 0;
    world->Gather(ColliderBounds::Of(query), results, true);
    // Bounds can meet where the shapes do not, for example at a sphere's corners, so the exact
    // test follows. A layer outside 0..31 has no bit in the mask and passes it.
    results.erase(std::remove_if(results.begin(), results.end(),
                                 [&](Collider* collider) {
                                     const int layer = collider->GetGameObject()->GetLayer();
                                     if (LayerValid(layer) && (layerMask & (1 << layer)) == 0) return true;
                                     return !Physics::Overlaps(query, PhysicsWorld::ColliderVolumeOf(*collider));
                                 }),
                  results.end());
    return static_cast<int>(results.size());
}

}  // namespace

int Physics::OverlapCapsule(const glm::vec3& p0, const glm::vec3& p1, float radius, std::vector<Collider*>& results,
                            int layerMask) {
    ColliderVolume query;
    query.shape = ColliderShape::Capsule;
    query.a = p0;
    query.b = p1;
    query.center = (p0 + p1) * 0.5f;
    query.radius = radius;
    return OverlapVolume(query, results, layerMask);
}

int Physics::OverlapSphere(const glm::vec3& center, float radius, std::vector<Collider*>& results, int layerMask) {
    // A capsule with equal ends is a sphere.
    return OverlapCapsule(center, center, radius, results, layerMask);
}

int Physics::OverlapBox(const glm::vec3& center, const glm::vec3& halfExtents, std::vector<Collider*>& results,
                        int layerMask) {
    ColliderVolume query;
    query.shape = ColliderShape::Box;
    query.center = center;
    // The rotation stays identity, which makes the box axis-aligned; negative half extents are
    // taken as positive.
    query.halfExtents = glm::abs(halfExtents);
    return OverlapVolume(query, results, layerMask);
}

void Physics::IgnoreLayerCollision(int layer1, int layer2, bool ignore) {
    if (!LayerValid(layer1) || !LayerValid(layer2)) return;
    // No change, no new version: results kept by callers stay valid.
    if (GetIgnoreLayerCollision(layer1, layer2) == ignore) return;
    const auto set = [ignore](std::uint32_t& row, int bit) {
        if (ignore) row |= (1u << bit);
        else row &= ~(1u << bit);
    };
    set(_ignored[layer1], layer2);
    set(_ignored[layer2], layer1);
    // Layers 3 and 8 set bit 8 in row 3 and bit 3 in row 8; the pair counts as one change.
    ++_settingsVersion;
}

bool Physics::GetIgnoreLayerCollision(int layer1, int layer2) {
    if (!LayerValid(layer1) || !LayerValid(layer2)) return false;
    return (_ignored[layer1] & (1u << layer2)) != 0;
}

void Physics::ResetLayerCollisions() {
    std::fill(std::begin(_ignored), std::end(_ignored), 0u);
    ++_settingsVersion;
}

namespace {

// The old entry goes first, so ignoring a pair twice still leaves one entry.
void SetIgnored(std::vector<Ref<Collider>>& list, Collider& other, bool ignore) {
    // Freed colliders leave with the next change.
    std::erase_if(list, [&other](const Ref<Collider>& entry) { return !entry || entry.Get() == &other; });
    if (ignore) list.emplace_back(&other);
}

}  // namespace

void Physics::IgnoreCollision(Collider& a, Collider& b, bool ignore) {
    SetIgnored(a._ignoredColliders, b, ignore);
    // A collider paired with itself has a single list to change.
    if (&a != &b) SetIgnored(b._ignoredColliders, a, ignore);
}

bool Physics::GetIgnoreCollision(const Collider& a, const Collider& b) {
    // One list is enough, because IgnoreCollision writes both.
    for (const Ref<Collider>& entry : a._ignoredColliders)
        if (entry.Get() == &b) return true;
    return false;
}

}  // namespace Engine
