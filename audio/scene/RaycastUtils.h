#pragma once

#include <span>
#include <vector>

#include <glm/vec3.hpp>

#include "platform/physics/Physics.h"
#include "platform/physics/PhysicsQueries.h"

namespace Engine {
class GameObject;
}

namespace KorvaneAudio {

// The ray helpers the scene audio components share. The 360 cast fires
// 30 horizontal rays 12 degrees apart into one shared buffer of 100 hits.
class RaycastUtils {
public:
    static constexpr float VerticalOffset = 0.0f;
    static constexpr float AngleStepDegrees = 12.0f;
    static constexpr int RaycastHitsCapacity = 100;
    static constexpr float DebugLineDurationSeconds = 0.02f;

    // The nearest hit of one ray; false when nothing is hit.
    static bool TryPerformRaycast(const glm::vec3& origin, const glm::vec3& direction, Engine::RaycastHit& hit,
                                  float maxDistance, int layerMask);
    // Every hit, nearest first.
    static std::vector<Engine::RaycastHit> DoRaycastAll(
        const glm::vec3& origin, const glm::vec3& direction, float maxDistance, int layerMask,
        Engine::QueryTriggerInteraction triggers = Engine::QueryTriggerInteraction::UseGlobal);
    // How many hits were written into `results`.
    static int DoRaycastNonAlloc(const glm::vec3& origin, const glm::vec3& direction,
                                 std::span<Engine::RaycastHit> results, float maxDistance, int layerMask,
                                 Engine::QueryTriggerInteraction triggers = Engine::QueryTriggerInteraction::UseGlobal);
    // Rays from `origin` raised by VerticalOffset, the forward direction turned
    // about the vertical by 0, 12, ..., 348 degrees. `hits`, when given, is
    // emptied and receives every hit of every ray. True when any ray hit;
    // `hit` is always written empty.
    static bool Perform360Cast(const glm::vec3& origin, Engine::RaycastHit& hit, float maxDistance, int layerMask,
                               std::vector<Engine::RaycastHit>* hits = nullptr);
    static bool IsInLayerMask(const Engine::GameObject& object, int layerMask);
    // Negative, zero or positive as `a` is nearer than, as near as or farther than `b`.
    static int CompareRaycastHitDistance(const Engine::RaycastHit& a, const Engine::RaycastHit& b);
};

}  // namespace KorvaneAudio
