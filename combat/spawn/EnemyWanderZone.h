#pragma once

#include <string_view>

#include <glm/vec3.hpp>

namespace Engine {
class FieldReader;
}

namespace Tundralis {

// The authored area a wandering enemy picks its next destination in: a
// random point of a box or circle around `Origin`, snapped onto the walkable
// navigation mesh and at least `NextRandPointOffset` from the previous one.
class EnemyWanderZone {
public:
    enum class Type { Box = 0, Circle = 1, Point = 2 };
    static constexpr int MaxAttempts = 1000;
    static constexpr float FullTurn = 6.2831855f;

    glm::vec3 Origin{0.0f};
    Type ZoneType = Type::Box;
    float Radius = 0.0f;
    glm::vec3 Size{0.0f};
    float NextRandPointOffset = 1.0f;

    // Fields "Origin", "ZoneType" (name or number), "Radius", "Size", "NextRandPointOffset".
    void ReadFields(const Engine::FieldReader& fields);

    // The next destination; unsnapped (and an error logged) without a
    // running path-finding service; after MaxAttempts misses the mesh point
    // nearest to `previousPoint` (with a warning). A Point zone throws.
    glm::vec3 GetRandomPointInsideZone(const glm::vec3& previousPoint);
    // A random point of the zone, not snapped; throws "Zone not specified" for a Point zone.
    glm::vec3 GetRandomPointInside() const;
    // `snapped` is the point itself unless a walkable node was found.
    bool SnapToNavmesh(const glm::vec3& point, glm::vec3& snapped) const;
    const glm::vec3& Candidate() const { return candidate; }

    static std::string_view TypeName(Type type);

private:
    glm::vec3 candidate{0.0f};
    // Every mesh query of the zone searches walkable nodes only.
    bool walkableConstraint = true;
};

}  // namespace Tundralis
