#pragma once

#include <cstdint>
#include <vector>

#include <glm/glm.hpp>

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

    // Whether contacts between the two layers (0..31) are ignored.
    static void IgnoreLayerCollision(int layer1, int layer2, bool ignore = true);
    static bool GetIgnoreLayerCollision(int layer1, int layer2);
    // Every pair collides again.
    static void ResetLayerCollisions();

    // Whether the two volumes overlap (touching counts).
    static bool Overlaps(const ColliderVolume& a, const ColliderVolume& b);

private:
    static inline std::uint32_t _ignored[32] = {};
};

}  // namespace Engine
