#pragma once

#include <array>
#include <span>
#include <vector>

#include <glm/glm.hpp>

#include "platform/physics/Physics.h"
#include "player/gathering/RaycastPassInfo.h"

namespace Tundralis::Gameplay {

// Flat fans of rays about world up, swept left to right, and the closest-hit pick.
// The shared buffers make the casts non-reentrant (main thread, one at a time).
class CustomPhysics {
public:
    static constexpr int SingleCastHitsLimit = 10;
    static constexpr float VerticalOffset = 0.5f;
    static constexpr float Accuracy = 10.0f;

    // Which rays a fan casts: every 10 degrees from its left edge while below the right
    // edge (the gathering's search), or up to and including the right edge, so that a fan
    // whose angle is a multiple of 10 is symmetric (a shotgun's spread).
    enum class FanEdges { BelowRightEdge, ThroughRightEdge };

    // Rays go through objects on `passingLayer` and stop at the first solid object of any
    // other layer; each reached object once, with its first hit, in the order first met.
    static bool ConeCastNonAllocPassing(const glm::vec3& origin, float angle, const glm::vec3& direction,
                                        float maxDistance, int passingLayer, std::vector<Engine::RaycastHit>& hits,
                                        FanEdges edges = FanEdges::BelowRightEdge);
    // Every hit of every ray, sorted by distance; answers the sum of the rays' hit counts.
    static int ConeCastNonAlloc(const glm::vec3& origin, float angle, const glm::vec3& direction,
                                std::vector<Engine::RaycastHit>& hits, float maxDistance, int layerMask);
    static int ConeCastNonAlloc(const glm::vec3& origin, float angle, const glm::vec3& direction,
                                std::vector<Engine::RaycastHit>& hits, float maxDistance);
    // The first of the closest qualifying entries, or an empty hit.
    static Engine::RaycastHit GetClosestHit(std::span<const Engine::RaycastHit> hits, const glm::vec3& rayOrigin,
                                            int hitsCount, bool ignoreTriggers, bool ignoreYAxis);

    // The rays a fan of `angle` degrees casts (0 for 0 or less).
    static int RayCount(float angle, FanEdges edges = FanEdges::BelowRightEdge);

private:
    static std::array<Engine::RaycastHit, SingleCastHitsLimit>& RaycastHits();
    static std::vector<Engine::RaycastHit>& RaycastCache();
    static std::vector<RaycastPassInfo>& PassCache();
};

}  // namespace Tundralis::Gameplay
