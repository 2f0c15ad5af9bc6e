/*
 * Offers stateless helpers for layer tests and ray casts. The full-turn cast sends its rays one
 * after another through a single static buffer and gathers the results in the caller's list.
 */
#include "world/zones/SoundTriggersUtils.h"

#include <cmath>
#include <span>

#include <glm/gtc/constants.hpp>

#include "platform/camera/Ray.h"
#include "platform/core/GameObject.h"
#include "platform/physics/Physics.h"

namespace Tundralis::Gameplay {

bool SoundTriggersUtils::IsInLayerMask(const Engine::GameObject& object, int layerMask) {
    const int layer = object.GetLayer();
    // The range check comes first because shifting by a negative count or by 32 or more is
    // undefined. Layer 3 matches mask 8, as 1 shifted by 3 is 8.
    return layer >= 0 && layer < 32 && (static_cast<unsigned>(layerMask) & (1u << layer)) != 0;
}

bool SoundTriggersUtils::TryPerformRaycast(const glm::vec3& origin, const glm::vec3& direction, Engine::RaycastHit& hit,
                                           float maxDistance, int layerMask) {
    return Engine::Physics::Raycast(Engine::Ray(origin, direction), hit, maxDistance, layerMask);
}

bool SoundTriggersUtils::Perform360Cast(const glm::vec3& origin, Engine::RaycastHit& hit, float maxDistance,
                                        int layerMask, std::vector<Engine::RaycastHit>* hits) {
    hit = Engine::RaycastHit();
    if (hits != nullptr) hits->clear();
    const glm::vec3 start = origin + glm::vec3(0.0f, VerticalOffset, 0.0f);
    bool any = false;
    for (int i = 0; i < RaysPerTurn; ++i) {
        // The forward axis (+z) turned about the up axis.
        const float angle = glm::radians(Accuracy * static_cast<float>(i));
        // Sine goes to x and cosine to z, so 0 degrees gives (0, 0, 1) and 60 degrees about (0.87,
        // 0, 0.5).
        const glm::vec3 direction(std::sin(angle), 0.0f, std::cos(angle));
        const int count = Engine::Physics::RaycastNonAlloc(Engine::Ray(start, direction), std::span(RaycastHits),
                                                           maxDistance, layerMask);
        if (count > 0) any = true;
        // The next ray overwrites the buffer, so its first count entries are copied out now.
        if (hits != nullptr) hits->insert(hits->end(), RaycastHits.begin(), RaycastHits.begin() + count);
    }
    return any;
}

}  // namespace Tundralis::Gameplay
