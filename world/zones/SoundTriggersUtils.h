#pragma once

#include <array>
#include <vector>

#include <glm/glm.hpp>

#include "platform/physics/PhysicsQueries.h"

namespace Engine {
class GameObject;
}

namespace Tundralis::Gameplay {

// Ray probes around a point, for sound triggers that look for walls.
class SoundTriggersUtils {
public:
    static constexpr float VerticalOffset = 0.0f;
    // Degrees between the rays of a full turn.
    static constexpr float Accuracy = 12.0f;
    static constexpr int RaysPerTurn = 30;
    static constexpr size_t MaxHitsPerRay = 100;

    // Whether the bit of the object's layer is set in the mask.
    static bool IsInLayerMask(const Engine::GameObject& object, int layerMask);
    static bool TryPerformRaycast(const glm::vec3& origin, const glm::vec3& direction, Engine::RaycastHit& hit,
                                  float maxDistance, int layerMask);
    // Thirty horizontal rays from the origin (raised by VerticalOffset), the
    // forward direction turned by 0, 12, ... 348 degrees about the up axis;
    // every hit (at most 100 a ray) is appended to `hits` when given, which
    // is cleared first. True when any ray hit; `hit` is left empty.
    static bool Perform360Cast(const glm::vec3& origin, Engine::RaycastHit& hit, float maxDistance, int layerMask,
                               std::vector<Engine::RaycastHit>* hits);

private:
    // The shared buffer of one ray's hits; a whole-game reload keeps it (nothing in it outlives a cast).
    static inline std::array<Engine::RaycastHit, MaxHitsPerRay> RaycastHits{};
};

}  // namespace Tundralis::Gameplay
