#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "platform/camera/Bounds.h"
#include "platform/core/Event.h"
#include "platform/navigation/NavGraphTypes.h"

class dtNavMesh;
class dtNavMeshQuery;

namespace Engine {

class ByteReader;
class ByteWriter;
class MeshCollider;

// How a tiled graph is laid out and built. The forced bounds are a box in
// the graph's own frame (its rotation, Euler degrees, turns it in the world).
struct RecastGraphSettings {
    glm::vec3 forcedBoundsCenter{0.0f};
    glm::vec3 forcedBoundsSize{64.0f, 20.0f, 64.0f};
    glm::vec3 rotation{0.0f};
    float tileSize = 16.0f;  // world units along x and z
    float cellSize = 0.25f;
    float cellHeight = 0.2f;
    float characterRadius = 0.5f;
    float walkableHeight = 2.0f;
    float walkableClimb = 0.5f;
    float maxSlope = 30.0f;
    bool useTiles = true;

    friend bool operator==(const RecastGraphSettings&, const RecastGraphSettings&) = default;
};

// The tiles a built polygon mesh is made of, kept in the form Detour builds
// a tile from, so a saved graph is checked before it is used.
struct NavTileData;

// A tiled navigation mesh built at run time: Recast rasterises the solid
// colliders of the current physics world tile by tile, Detour holds the
// tiles and answers path queries. Tags are the polygons' area ids.
class RecastGraph {
public:
    static constexpr int MaxTiles = 4096;

    explicit RecastGraph(const RecastGraphSettings& settings);
    ~RecastGraph();
    RecastGraph(const RecastGraph&) = delete;
    RecastGraph& operator=(const RecastGraph&) = delete;

    // Unique per graph made in this run: graphs are told apart by it, never by address.
    std::uint64_t Serial() const { return _serial; }
    // Counts the changes a query can see (the grid laid out anew, a tile
    // installed or dropped, tags painted): an answer kept with the count
    // holds while it stays the same.
    std::uint64_t Version() const { return _version; }
    const RecastGraphSettings& Settings() const { return _settings; }
    // False too when the settings cannot make a usable grid (see Valid()).
    bool UseTiles() const { return _settings.useTiles && _valid; }
    bool Valid() const { return _valid; }
    int TileCountX() const { return _tilesX; }
    int TileCountZ() const { return _tilesZ; }

    // The tiles a world box touches, grown by `margin` world units; empty
    // when the box misses the graph or is not finite.
    NavTileRect GetTouchingTiles(const Bounds& worldBox, float margin = 0.0f) const;
    // The world box around the tiles x..x+width-1, z..z+depth-1 (full height).
    Bounds GetTileBounds(int x, int z, int width = 1, int depth = 1) const;

    // Raised once per rebuilt rectangle: (x, z, width, depth).
    Event<int, int, int, int> OnRecalculateTiles;

    glm::vec3 ForcedBoundsCenter() const { return _settings.forcedBoundsCenter; }
    glm::vec3 ForcedBoundsSize() const { return _settings.forcedBoundsSize; }
    glm::vec3 Rotation() const { return _settings.rotation; }
    // Each of these lays the grid out anew and drops every tile.
    void SetForcedBounds(const glm::vec3& center, const glm::vec3& size);
    void SetRotation(const glm::vec3& eulerDegrees);
    // Forced bounds around every solid collider of the physics world (in the
    // graph's frame), with head room above; drops every tile.
    void SnapForcedBoundsToScene();

    // Re-rasterises the tiles of the rectangle and raises OnRecalculateTiles.
    void RebuildTiles(const NavTileRect& rect);
    void RebuildAll();
    // Installs the built tile holding a world point again, with the enabled
    // off-mesh links that start in it now (no rasterising); false when the
    // point is off the grid or its tile is empty.
    bool RefreshTileAt(const glm::vec3& point);
    // The off-mesh links the installed tiles carry.
    int LinkCount() const;
    // Writes `tag` on the polygons whose centre lies in the box (x and z)
    // and in the outline when it has three points; returns how many.
    int PaintTag(const Bounds& worldBox, const std::vector<glm::vec3>& shape, std::uint32_t tag);

    // The straight path between the nearest mesh points of two world
    // positions (corners include both ends); false without a connection.
    // `links`, when given, gets one entry per corner: which corners enter an
    // off-mesh link (NavmeshLink) and which way.
    bool FindPath(const glm::vec3& from, const glm::vec3& to, std::vector<glm::vec3>& corners,
                  std::vector<NavCornerLink>* links = nullptr) const;
    // The tag of the polygon nearest to a world point, -1 without one.
    int TagAt(const glm::vec3& point) const;
    // The mesh point nearest to a world point within the query box (2 x 4 x 2
    // around it); false without a polygon there. `walkableOnly` limits the
    // search to walkable polygons; `walkable` tells whether the one found is.
    bool GetNearest(const glm::vec3& point, bool walkableOnly, glm::vec3& nearest, bool* walkable = nullptr) const;
    // Whether a path joins the polygons nearest to the two points.
    bool IsPathPossible(const glm::vec3& from, const glm::vec3& to) const;
    // Polygon flag of walkable polygons (every built polygon carries it).
    static constexpr std::uint16_t WalkableFlag = 1;
    int BuiltTileCount() const;
    int PolygonCount() const;

    // What each tile (x + z * TileCountX()) is built from, as a SHA-256
    // digest: the build's settings and the solid colliders over the tile and
    // its border (their shapes and corners, or a mesh's world matrix and
    // contents), in any order. A tile built from the same inputs comes out
    // the same.
    using TileDigest = std::array<std::uint8_t, 32>;
    std::vector<TileDigest> TileInputDigests() const;
    // A baked graph: settings, each tile's input digest and the built tiles
    // (their tags unpainted).
    void WriteBaked(ByteWriter& out) const;
    // Takes a baked graph's tiles whose inputs are the same now and builds
    // the rest; answers how many it built. Throws NavigationDataError, with
    // the graph left as it was, when the bytes do not check out or were
    // baked for other settings.
    int ReadBaked(ByteReader& in);

    // Settings only, or settings and tiles; the reader throws
    // NavigationDataError on anything that does not check out.
    void WriteSettings(ByteWriter& out) const;
    void WriteTiles(ByteWriter& out) const;
    static RecastGraphSettings ReadSettings(ByteReader& in);
    // `installed`, when given, gets the (x, z) of each tile read in.
    void ReadTiles(ByteReader& in, std::vector<std::pair<int, int>>* installed = nullptr);
    // Drops the tiles at these (x, z); coordinates off the grid are skipped.
    void RemoveTiles(const std::vector<std::pair<int, int>>& tiles);

private:
    void Layout();
    void BuildTile(int x, int z);
    // The tile's box with its border in the graph's frame, and the world box
    // of the colliders that go into it.
    struct TileBox;
    TileBox BoxOfTile(int x, int z) const;
    // One tile of WriteTiles' form, checked (throws NavigationDataError).
    std::unique_ptr<NavTileData> ReadTile(ByteReader& in, int& x, int& z) const;
    void WriteTile(ByteWriter& out, int x, int z, bool painted) const;
    // A mesh collider's triangles over the tile (local box bmin..bmax), as wound.
    void AddMeshTriangles(const MeshCollider& collider, const float (&bmin)[3], const float (&bmax)[3]);
    void InstallTile(int x, int z, std::unique_ptr<NavTileData> data);
    glm::vec3 ToLocal(const glm::vec3& world) const;
    glm::vec3 ToWorld(const glm::vec3& local) const;
    // Detour's nearest polygon to a local point among those with any of the
    // flags, answered again from the last answers while the graph is the same
    // (the enemies ask their own and the player's points each frame).
    unsigned NearestPoly(const glm::vec3& local, std::uint16_t includeFlags, unsigned& ref, float (&found)[3]) const;
    // The nearest polygons to both local points (within the query box); false when either has none.
    bool NearestEnds(const glm::vec3& start, const glm::vec3& end, unsigned& startRef, float (&startPoint)[3],
                     unsigned& endRef, float (&endPoint)[3]) const;

    RecastGraphSettings _settings;
    std::uint64_t _serial;
    std::uint64_t _version = 0;
    bool _valid = false;
    int _tilesX = 0;
    int _tilesZ = 0;
    glm::quat _rotation{1, 0, 0, 0};
    glm::quat _inverseRotation{1, 0, 0, 0};
    glm::vec3 _localOrigin{0.0f};  // world position of the local origin (forced bounds' min corner)
    dtNavMesh* _mesh = nullptr;
    dtNavMeshQuery* _query = nullptr;
    std::vector<std::unique_ptr<NavTileData>> _tiles;  // x + z * tilesX
    std::vector<float> _scratchVerts;
    std::vector<int> _scratchTris;
    std::vector<unsigned char> _scratchAreas;
    // The off-mesh links of the tile being installed.
    std::vector<float> _linkVerts;
    std::vector<float> _linkRadii;
    std::vector<unsigned short> _linkFlags;
    std::vector<unsigned char> _linkAreas;
    std::vector<unsigned char> _linkDirections;
    std::vector<unsigned int> _linkIds;
    struct NearestAnswer {
        bool used = false;
        std::uint64_t version = 0;
        glm::vec3 point{0.0f};
        std::uint16_t flags = 0;
        std::uint32_t status = 0;
        std::uint64_t ref = 0;
        float found[3] = {0.0f, 0.0f, 0.0f};
    };
    // Nearest-polygon answers by a hash of the question, two to a set (the
    // newer of a set first): a question costs one set's compare, not a scan
    // of every kept answer, and the movers' fresh points push out only their
    // own sets' answers.
    static constexpr std::size_t NearestSets = 64;
    static std::size_t NearestSet(const glm::vec3& local, std::uint16_t flags);
    mutable std::array<NearestAnswer, NearestSets * 2> _nearest{};
};

}  // namespace Engine
