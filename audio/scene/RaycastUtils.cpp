/*
 * Wraps the physics ray queries in stateless static helpers. The single-ray calls build a Ray and
 * pass it on, DoRaycastAll also sorts what comes back, and Perform360Cast sweeps a circle by
 * calling DoRaycastNonAlloc once per direction. The sweep reuses one static buffer, so its hits
 * must be copied out before the next ray overwrites them.
 */
#include "audio/scene/RaycastUtils.h"

#include <algorithm>
#include <array>
#include <cmath>

#include <glm/gtc/constants.hpp>

#include "platform/camera/Ray.h"
#include "platform/core/GameObject.h"

namespace KorvaneAudio {

namespace {

// 360 / 12 = 30 rays. The cast truncates, so a step that does not divide 360 evenly would leave a
// wider gap before the circle closes.
constexpr int RayCount = static_cast<int>(360.0f / RaycastUtils::AngleStepDegrees);

// Shared by every 360 cast: nothing is allocated per cast.
std::array<Engine::RaycastHit, RaycastUtils::RaycastHitsCapacity>& SharedHits() {
    static std::array<Engine::RaycastHit, RaycastUtils::RaycastHitsCapacity> hits;
    return hits;
}

}  // namespace

bool RaycastUtils::TryPerformRaycast(const glm::vec3& origin, const glm::vec3& direction, Engine::RaycastHit& hit,
                                     float maxDistance, int layerMask) {
    return Engine::Physics::Raycast(Engine::Ray(origin, direction), hit, maxDistance, layerMask);
}

std::vector<Engine::RaycastHit> RaycastUtils::DoRaycastAll(const glm::vec3& origin, const glm::vec3& direction,
                                                          float maxDistance, int layerMask,
                                                          Engine::QueryTriggerInteraction triggers) {
    std::vector<Engine::RaycastHit> hits =
        Engine::Physics::RaycastAll(Engine::Ray(origin, direction), maxDistance, layerMask, triggers);
    // A stable sort keeps hits at equal distance in the order the physics query returned them.
    std::stable_sort(hits.begin(), hits.end(), [](const Engine::RaycastHit& a, const Engine::RaycastHit& b) {
        return CompareRaycastHitDistance(a, b) < 0;
    });
    return hits;
}

int RaycastUtils::DoRaycastNonAlloc(const glm::vec3& origin, const glm::vec3& direction,
                                    std::span<Engine::RaycastHit> results, float maxDistance, int layerMask,
                                    Engine::QueryTriggerInteraction triggers) {
    return Engine::Physics::RaycastNonAlloc(Engine::Ray(origin, direction), results, maxDistance, layerMask, triggers);
}

bool RaycastUtils::Perform360Cast(const glm::vec3& origin, Engine::RaycastHit& hit, float maxDistance, int layerMask,
                                  std::vector<Engine::RaycastHit>* hits) {
    hit = Engine::RaycastHit{};
    if (hits != nullptr) hits->clear();
    const glm::vec3 from = origin + glm::vec3(0.0f, VerticalOffset, 0.0f);
    auto& buffer = SharedHits();
    bool any = false;
    for (int step = 0; step < RayCount; ++step) {
        // Step 0 looks along +z, and step 15 is 180 degrees, along -z.
        const float angle = glm::radians(AngleStepDegrees * static_cast<float>(step));
        // Forward (+z) turned clockwise about the vertical, seen from above.
        const glm::vec3 direction(std::sin(angle), 0.0f, std::cos(angle));
        const int count = DoRaycastNonAlloc(from, direction, buffer, maxDistance, layerMask);
        if (count > 0) any = true;
        // Copies just the first count entries; the rest of the buffer still holds hits from
        // earlier rays.
        if (hits != nullptr) hits->insert(hits->end(), buffer.begin(), buffer.begin() + count);
    }
    return any;
}

bool RaycastUtils::IsInLayerMask(const Engine::GameObject& object, int layerMask) {
    const int layer = object.GetLayer();
    // The range test comes first because shifting an int by a negative amount or by 32 or more is
    // undefined. Layer 3 tests bit value 8, so a mask of 8 matches and a mask of 7 does not.
    return layer >= 0 && layer < 32 && (layerMask & (1 << layer)) != 0;
}

int RaycastUtils::CompareRaycastHitDistance(const Engine::RaycastHit& a, const Engine::RaycastHit& b) {
    // Compares instead of subtracting: 1.2 - 1.5 converted to int would be 0 and make the two hits
    // look equally far.
    return a.distance < b.distance ? -1 : (b.distance < a.distance ? 1 : 0);
}

}  // namespace KorvaneAudio
