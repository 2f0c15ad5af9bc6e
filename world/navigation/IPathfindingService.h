#pragma once

#include <cstdint>

#include <glm/vec3.hpp>

namespace Tundralis::Gameplay {

// The scene's path-finding service as the game's actors ask it: whether it
// runs, the nearest mesh point and whether a path joins two points.
class IPathfindingService {
public:
    struct NearestNode {
        bool found = false;
        bool walkable = false;
        glm::vec3 position{0.0f};
    };

    // What the answers are worked out from: another graph, or a change to
    // this one, gives another stamp.
    struct GraphStamp {
        std::uint64_t graph = 0;
        std::uint64_t version = 0;
        friend bool operator==(const GraphStamp&, const GraphStamp&) = default;
    };

    virtual ~IPathfindingService() = default;
    virtual GraphStamp Stamp() const = 0;
    // With `walkableOnly` only walkable nodes are searched.
    virtual NearestNode GetNearest(const glm::vec3& point, bool walkableOnly) const = 0;
    // Scanning, or a graph update queued or under way.
    virtual bool IsUpdatingGraphs() const = 0;
    // The nearest walkable nodes of both points are joined by a path.
    virtual bool IsPathPossible(const glm::vec3& from, const glm::vec3& to) const = 0;

    // The running service (the scene's active navigation graph), else null.
    static IPathfindingService* Active();
};

}  // namespace Tundralis::Gameplay
