/*
 * Picks random destinations inside an authored box or circle. GetRandomPointInsideZone draws raw
 * points with GetRandomPointInside, moves each onto the navigation mesh with SnapToNavmesh and
 * returns the first one far enough from the previous destination. The snapped result is held in
 * the member `candidate`, which each attempt overwrites.
 */
#include "combat/spawn/EnemyWanderZone.h"

#include <cmath>
#include <stdexcept>
#include <string>

#include <glm/geometric.hpp>
#include <nlohmann/json.hpp>

#include "platform/core/FieldReader.h"
#include "platform/core/Invariant.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "world/navigation/IPathfindingService.h"

namespace Tundralis {

using Gameplay::IPathfindingService;

std::string_view EnemyWanderZone::TypeName(Type type) {
    switch (type) {
        case Type::Box: return "Box";
        case Type::Circle: return "Circle";
        case Type::Point: return "Point";
    }
    return "Unknown";
}

void EnemyWanderZone::ReadFields(const Engine::FieldReader& fields) {
    Origin = fields.Vec3("Origin", Origin);
    // The type may be text or a number, and the two fall back differently: an unknown name such as
    // "Sphere" becomes Box, while an out-of-range number such as 7 becomes Point, for which
    // drawing a point throws.
    if (const nlohmann::json* type = fields.Raw("ZoneType"); type != nullptr && type->is_string()) {
        const std::string name = type->get<std::string>();
        ZoneType = name == "Circle" ? Type::Circle : name == "Point" ? Type::Point : Type::Box;
    } else {
        const int value = fields.Int("ZoneType", static_cast<int>(ZoneType));
        ZoneType = value >= 0 && value <= 2 ? static_cast<Type>(value) : Type::Point;
    }
    Radius = fields.Float("Radius", Radius);
    Size = fields.Vec3("Size", Size);
    NextRandPointOffset = fields.Float("NextRandPointOffset", NextRandPointOffset);
}

glm::vec3 EnemyWanderZone::GetRandomPointInside() const {
    switch (ZoneType) {
        case Type::Box: {
            // Drawn x, then y, then z: a seeded run gives the same points.
            const float x = Origin.x + Engine::Random::Range(-Size.x / 2.0f, Size.x / 2.0f);
            // Size is the full extent, halved to each side of Origin: Origin.y 10 with Size.y 4
            // draws between 8 and 12.
            const float y = Origin.y + Engine::Random::Range(-Size.y / 2.0f, Size.y / 2.0f);
            const float z = Origin.z + Engine::Random::Range(-Size.z / 2.0f, Size.z / 2.0f);
            return {x, y, z};
        }
        case Type::Circle: {
            // The distance is drawn uniformly, so points gather towards the centre.
            const float r = Engine::Random::Range(0.0f, Radius);
            const float a = Engine::Random::Range(0.0f, FullTurn);
            // The circle lies flat in the xz plane, so the height stays that of Origin.
            return {Origin.x + r * std::cos(a), Origin.y, Origin.z + r * std::sin(a)};
        }
        default: break;
    }
    throw std::runtime_error("Zone not specified");
}

bool EnemyWanderZone::SnapToNavmesh(const glm::vec3& point, glm::vec3& snapped) const {
    // Written before the first exit, so on false the caller holds the raw point and must rely on
    // the return value to tell it from a mesh position.
    snapped = point;
    const IPathfindingService* service = IPathfindingService::Active();
    if (service == nullptr) return false;
    const IPathfindingService::NearestNode node = service->GetNearest(point, walkableConstraint);
    if (!node.found || !node.walkable) return false;
    snapped = node.position;
    return true;
}

glm::vec3 EnemyWanderZone::GetRandomPointInsideZone(const glm::vec3& previousPoint) {
    const IPathfindingService* service = IPathfindingService::Active();
    if (service == nullptr) {
        Engine::Log::Error("[EnemyWanderZone] No path-finding service is running: the point is not on the mesh.");
        return GetRandomPointInside();
    }
    for (int attempt = 0; attempt < MaxAttempts; ++attempt) {
        const glm::vec3 point = GetRandomPointInside();
        if (!SnapToNavmesh(point, candidate)) continue;
        // The distance is measured after snapping and includes height. With an offset of 1 and a
        // previous point at zero, (0.6, 0, 0.6) is about 0.85 away and is drawn again, while (0.8,
        // 0, 0.8) at about 1.13 is returned. Failed snaps use up attempts too.
        if (glm::distance(candidate, previousPoint) >= NextRandPointOffset) return candidate;
    }
    Engine::Log::Warning("Failed to randomize point in " + std::string(TypeName(ZoneType)) + ", which will be further than " +
                         Engine::Invariant::ToString(NextRandPointOffset) +
                         " from previous point. Will ignore minimal distance to provide new point.");
    // The fallback searches around the previous point, not the zone, so the enemy may be told to
    // stay almost where it is.
    const IPathfindingService::NearestNode nearest = service->GetNearest(previousPoint, walkableConstraint);
    return nearest.found ? nearest.position : previousPoint;
}

}  // namespace Tundralis
