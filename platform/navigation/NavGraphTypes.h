#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include <glm/glm.hpp>

#include "platform/camera/Bounds.h"

namespace Engine {

// One tile of a tiled navigation graph, by its column (x) and row (z).
struct NavTile {
    int x = 0;
    int z = 0;
    friend bool operator==(const NavTile&, const NavTile&) = default;
};

struct NavTileHash {
    size_t operator()(const NavTile& tile) const {
        return std::hash<std::uint64_t>()((static_cast<std::uint64_t>(static_cast<std::uint32_t>(tile.x)) << 32) |
                                          static_cast<std::uint32_t>(tile.z));
    }
};

// The tiles xmin..xmax by zmin..zmax, both ends included; empty when a
// minimum passes its maximum.
struct NavTileRect {
    int xmin = 0;
    int zmin = 0;
    int xmax = -1;
    int zmax = -1;
    bool IsValid() const { return xmax >= xmin && zmax >= zmin; }
    int Width() const { return xmax - xmin + 1; }
    int Depth() const { return zmax - zmin + 1; }
};

enum class GraphUpdateStage { Created = 0, Pending = 1, Applied = 2, Aborted = 3 };

// One unit of work for the navigation service: rebuild the tiles under
// `bounds` from the current colliders (updatePhysics), and/or write a tag on
// the polygons whose centre lies inside `bounds` (and inside `shape`, an
// outline in world x and z, when it has three points or more).
struct GraphUpdateObject {
    Bounds bounds;
    bool updatePhysics = true;
    bool modifyTag = false;
    std::uint32_t setTag = 0;
    std::vector<glm::vec3> shape;
    std::uint32_t graphMask = 0xFFFFFFFFu;
    GraphUpdateStage stage = GraphUpdateStage::Created;
};

using GraphUpdatePtr = std::shared_ptr<GraphUpdateObject>;

// What a path corner is for the mover: a plain turn (link 0), or where an
// off-mesh link is entered (the next corner is where it is left), with the
// link's id and whether it is crossed from its end to its start.
struct NavCornerLink {
    std::uint32_t link = 0;
    bool reverse = false;
};

// The highest tag a polygon can carry (the area ids of the navigation mesh).
inline constexpr std::uint32_t MaxNavTag = 63;

}  // namespace Engine
