/*
 * Turns the solid colliders of the physics world into a tiled Detour mesh and answers path and
 * nearest-point questions on it. The work is done in a local frame whose origin is the low corner
 * of the bounds, so a tile's place follows from dividing by the tile size. Whether built from
 * colliders or read from bytes, a tile goes through InstallTile, which keeps its source data in
 * _tiles and a Detour copy in _mesh. Layout has to succeed and set _valid before _mesh or _query
 * is used. Changes to the mesh raise _version, which outdates the kept nearest answers.
 */
#include "platform/navigation/RecastGraph.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>
#include <iterator>
#include <limits>
#include <type_traits>
#include <unordered_map>

#include <recastnavigation/DetourAlloc.h>
#include <recastnavigation/DetourNavMesh.h>
#include <recastnavigation/DetourNavMeshBuilder.h>
#include <recastnavigation/DetourNavMeshQuery.h>
#include <recastnavigation/Recast.h>

#include "platform/core/Log.h"
#include "platform/core/Math.h"
#include "platform/core/Transform.h"
#include "platform/navigation/NavigationData.h"
#include "platform/navigation/NavmeshLink.h"
#include "platform/physics/MeshCollider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/render/Mesh.h"
#include "platform/services/Crypto.h"

// The digests also hash vertices, indices and matrices straight from memory, so another byte order
// would change them as well.
static_assert(std::endian::native == std::endian::little, "navigation bytes are little-endian");

namespace Engine {

// A tile's source form, kept beside Detour's copy so that the tile can be installed again with
// other links, or written out, without rasterising colliders.
struct NavTileData {
    int nvp = 6;
    float bmin[3] = {0, 0, 0};
    float bmax[3] = {0, 0, 0};
    std::vector<std::uint16_t> verts;  // 3 per vertex, in cells
    // With nvp 6 a polygon takes 12 entries: 0 to 5 are vertices, 6 to 11 the neighbours across
    // the edges. Unused vertex slots hold NullIndex.
    std::vector<std::uint16_t> polys;  // 2 * nvp per polygon: vertices, then neighbours
    std::vector<std::uint16_t> flags;
    std::vector<std::uint8_t> areas;
    // First detail vertex, their count, first detail triangle, their count.
    std::vector<std::uint32_t> detailMeshes;  // 4 per polygon
    std::vector<float> detailVerts;           // 3 per vertex
    std::vector<std::uint8_t> detailTris;     // 4 per triangle
};

namespace {

constexpr std::uint16_t NullIndex = 0xFFFF;
// A search that runs out of nodes ends with a partial path, which FindPath and IsPathPossible turn
// down.
constexpr int MaxNodes = 2048;
// A longer path is cut here; its last polygon is then not the goal's, so it counts as not found.
constexpr int MaxPathPolys = 256;
constexpr int MaxCorners = 256;
// In the local frame: a polygon more than 2 away sideways or 4 in height is not found, and the
// point counts as off the mesh.
constexpr float QueryHalfExtents[3] = {2.0f, 4.0f, 2.0f};
constexpr float MinCellSize = 0.01f;

// Owns what the Recast steps work on, so leaving BuildTile's block at any stage frees whatever was
// allocated. The free functions accept null.
struct RecastScratch {
    rcHeightfield* solid = nullptr;
    rcCompactHeightfield* compact = nullptr;
    rcContourSet* contours = nullptr;
    rcPolyMesh* mesh = nullptr;
    rcPolyMeshDetail* detail = nullptr;
    ~RecastScratch() {
        rcFreeHeightField(solid);
        rcFreeCompactHeightfield(compact);
        rcFreeContourSet(contours);
        rcFreePolyMesh(mesh);
        rcFreePolyMeshDetail(detail);
    }
};

// The header names them as the plain types they are here.
static_assert(std::is_same_v<dtPolyRef, unsigned> && std::is_same_v<dtStatus, unsigned>);

bool Finite(const glm::vec3& v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

int TileCells(const RecastGraphSettings& settings) {
    return static_cast<int>(std::lround(settings.tileSize / settings.cellSize));
}

// The cell size that fits a whole number of cells in a tile.
float CellSize(const RecastGraphSettings& settings) {
    // Tile size 10 and cell size 0.3 round to 33 cells, so the cell used is about 0.303. With 0.3
    // itself the 33 cells would end 0.1 short of the next tile.
    return settings.tileSize / static_cast<float>(TileCells(settings));
}

// Counts the edges to the right of the point; an odd number means inside. In a square from 0 to 4,
// the point (1, 1) has the edge at x = 4 to its right but not the one at x = 0, so it is inside.
// An edge with equal z at both ends fails the first test, so the division never sees a zero.
bool PointInOutline(const std::vector<glm::vec3>& outline, float x, float z) {
    bool inside = false;
    for (size_t i = 0, j = outline.size() - 1; i < outline.size(); j = i++) {
        const glm::vec3& a = outline[i];
        const glm::vec3& b = outline[j];
        if ((a.z > z) != (b.z > z) && x < (b.x - a.x) * (z - a.z) / (b.z - a.z) + a.x) inside = !inside;
    }
    return inside;
}

// The eight corners of a solid volume's box (an oriented box for boxes, the
// world box around spheres and capsules).
void VolumeCorners(const ColliderVolume& volume, glm::vec3 (&corners)[8]) {
    glm::vec3 center = volume.center;
    glm::vec3 half = volume.halfExtents;
    glm::mat3 axes = volume.rotation;
    if (volume.shape != ColliderShape::Box) {
        const ColliderBounds box = ColliderBounds::Of(volume);
        center = (box.min + box.max) * 0.5f;
        half = (box.max - box.min) * 0.5f;
        axes = glm::mat3(1.0f);
    }
    for (int k = 0; k < 8; ++k) {
        // Bit 0 of k picks the side in x, bit 1 in y, bit 2 in z: corner 5 is +x, -y, +z. The face
        // table in BuildTile relies on this numbering.
        const glm::vec3 sign((k & 1) ? 1.0f : -1.0f, (k & 2) ? 1.0f : -1.0f, (k & 4) ? 1.0f : -1.0f);
        corners[k] = center + axes * (sign * half);
    }
}

}  // namespace

RecastGraph::RecastGraph(const RecastGraphSettings& settings) : _settings(settings) {
    static std::uint64_t lastSerial = 0;  // counts graphs over the whole run
    // Never given twice in a run, so a holder can tell this graph from a later one at the same
    // address. The first is 1, which leaves 0 to mean no graph.
    _serial = ++lastSerial;
    Layout();
}

RecastGraph::~RecastGraph() {
    // The query points at the mesh, so it goes first.
    dtFreeNavMeshQuery(_query);
    dtFreeNavMesh(_mesh);
}

// Starts the grid again from the settings and drops the tiles with their painted tags, so the
// caller has to build or read tiles afterwards. With unusable settings it returns early: _valid
// stays false and the grid is zero by zero.
void RecastGraph::Layout() {
    ++_version;
    dtFreeNavMeshQuery(_query);
    dtFreeNavMesh(_mesh);
    _query = nullptr;
    _mesh = nullptr;
    _tiles.clear();
    _valid = false;
    _tilesX = _tilesZ = 0;
    const RecastGraphSettings& s = _settings;
    const bool finite = Finite(s.forcedBoundsCenter) && Finite(s.forcedBoundsSize) && Finite(s.rotation) &&
                        std::isfinite(s.tileSize) && std::isfinite(s.cellSize) && std::isfinite(s.cellHeight) &&
                        std::isfinite(s.characterRadius) && std::isfinite(s.walkableHeight) &&
                        std::isfinite(s.walkableClimb) && std::isfinite(s.maxSlope);
    // Cells under a centimetre make a query box span millions of tiles, which Detour walks one by one.
    if (!finite || s.tileSize <= 0.0f || s.cellSize < MinCellSize || s.cellHeight <= 0.0f ||
        s.forcedBoundsSize.x <= 0.0f ||
        s.forcedBoundsSize.y <= 0.0f || s.forcedBoundsSize.z <= 0.0f || s.characterRadius < 0.0f ||
        s.walkableHeight <= 0.0f || s.walkableClimb < 0.0f)
        return;
    const int cells = TileCells(s);
    if (cells < 4 || cells > 1024) return;
    // Rounded up, so bounds of 25 with tiles of 10 give 3 tiles. The counts stay doubles until
    // they are checked against MaxTiles, because huge bounds would not fit an int.
    const double tilesX = std::ceil(static_cast<double>(s.forcedBoundsSize.x) / s.tileSize);
    const double tilesZ = std::ceil(static_cast<double>(s.forcedBoundsSize.z) / s.tileSize);
    // Tile vertices hold their height in cells as 16-bit numbers, which limits how many cells high
    // the bounds may be.
    if (tilesX * tilesZ > MaxTiles || s.forcedBoundsSize.y / s.cellHeight > 60000.0f) return;
    _tilesX = static_cast<int>(tilesX);
    _tilesZ = static_cast<int>(tilesZ);
    _rotation = Math::Euler(s.rotation);
    _inverseRotation = glm::inverse(_rotation);
    // ToWorld reads _rotation, so this has to follow it.
    _localOrigin = ToWorld(glm::vec3(0.0f));

    dtNavMeshParams params{};
    params.orig[0] = params.orig[1] = params.orig[2] = 0.0f;
    params.tileWidth = s.tileSize;
    params.tileHeight = s.tileSize;
    // A Detour polygon reference shares 32 bits between a tile index, a polygon index and a salt
    // of at least 10 bits, which leaves 22 for the two indices. For 70 tiles: rounded up to 128,
    // that is 7 tile bits and min(16, 15) = 15 polygon bits, or 32768 polygons a tile. More tiles
    // thus mean fewer polygons in each.
    const int tileBits = std::bit_width(std::bit_ceil(static_cast<unsigned>(_tilesX * _tilesZ))) - 1;
    params.maxTiles = 1 << tileBits;
    params.maxPolys = 1 << std::min(16, 22 - tileBits);
    _mesh = dtAllocNavMesh();
    _query = dtAllocNavMeshQuery();
    // After a failure the two objects stay allocated but _valid stays false, so they are not used;
    // the next Layout or the destructor frees them.
    if (_mesh == nullptr || _query == nullptr || dtStatusFailed(_mesh->init(&params)) ||
        dtStatusFailed(_query->init(_mesh, MaxNodes))) {
        _tilesX = _tilesZ = 0;
        return;
    }
    _tiles.resize(static_cast<size_t>(_tilesX) * static_cast<size_t>(_tilesZ));
    _valid = true;
}

// Undoes ToWorld. Local coordinates run from zero to the bounds' size: with centre (100, 0, 50),
// size (20, 10, 20) and no rotation, world (95, -5, 40) becomes (5, 0, 0).
glm::vec3 RecastGraph::ToLocal(const glm::vec3& world) const {
    return _inverseRotation * (world - _settings.forcedBoundsCenter) + _settings.forcedBoundsSize * 0.5f;
}

glm::vec3 RecastGraph::ToWorld(const glm::vec3& local) const {
    return _settings.forcedBoundsCenter + _rotation * (local - _settings.forcedBoundsSize * 0.5f);
}

// The box is turned into the local frame by its eight corners and boxed again, so on a rotated
// graph the rectangle can hold tiles that the box itself does not touch. Bad input, or a box
// beside the grid, gives the rect as it was constructed.
NavTileRect RecastGraph::GetTouchingTiles(const Bounds& worldBox, float margin) const {
    NavTileRect rect;
    if (!_valid || !Finite(worldBox.center) || !Finite(worldBox.extents) || !std::isfinite(margin)) return rect;
    glm::vec3 min(std::numeric_limits<float>::max()), max(std::numeric_limits<float>::lowest());
    for (int k = 0; k < 8; ++k) {
        const glm::vec3 sign((k & 1) ? 1.0f : -1.0f, (k & 2) ? 1.0f : -1.0f, (k & 4) ? 1.0f : -1.0f);
        const glm::vec3 local = ToLocal(worldBox.center + sign * worldBox.extents);
        min = glm::min(min, local);
        max = glm::max(max, local);
    }
    min -= glm::vec3(margin);
    max += glm::vec3(margin);
    const float ts = _settings.tileSize;
    // With tiles of 10, a local span from -3 to 24 gives tiles -1 to 2, cut below to 0 to 2; both
    // ends are included. Clamping happens in doubles, before the casts, so far-off boxes do not
    // overflow an int.
    const double x0 = std::floor(min.x / ts), x1 = std::floor(max.x / ts);
    const double z0 = std::floor(min.z / ts), z1 = std::floor(max.z / ts);
    if (x1 < 0 || z1 < 0 || x0 >= _tilesX || z0 >= _tilesZ) return rect;
    rect.xmin = static_cast<int>(std::max(0.0, x0));
    rect.zmin = static_cast<int>(std::max(0.0, z0));
    rect.xmax = static_cast<int>(std::min<double>(_tilesX - 1, x1));
    rect.zmax = static_cast<int>(std::min<double>(_tilesZ - 1, z1));
    return rect;
}

// Covers the bounds' full height. On a rotated graph the world box around the turned corners is
// larger than the tiles themselves.
Bounds RecastGraph::GetTileBounds(int x, int z, int width, int depth) const {
    const float ts = _settings.tileSize;
    const glm::vec3 localMin(x * ts, 0.0f, z * ts);
    const glm::vec3 localMax((x + width) * ts, _settings.forcedBoundsSize.y, (z + depth) * ts);
    glm::vec3 min(std::numeric_limits<float>::max()), max(std::numeric_limits<float>::lowest());
    for (int k = 0; k < 8; ++k) {
        const glm::vec3 local((k & 1) ? localMax.x : localMin.x, (k & 2) ? localMax.y : localMin.y,
                              (k & 4) ? localMax.z : localMin.z);
        const glm::vec3 world = ToWorld(local);
        min = glm::min(min, world);
        max = glm::max(max, world);
    }
    return Bounds::FromMinMax(min, max);
}

void RecastGraph::SetForcedBounds(const glm::vec3& center, const glm::vec3& size) {
    _settings.forcedBoundsCenter = center;
    _settings.forcedBoundsSize = size;
    Layout();
}

void RecastGraph::SetRotation(const glm::vec3& eulerDegrees) {
    _settings.rotation = eulerDegrees;
    Layout();
}

void RecastGraph::SnapForcedBoundsToScene() {
    PhysicsWorld* world = PhysicsWorld::Current();
    if (world == nullptr) return;
    bool any = false;
    glm::vec3 min(std::numeric_limits<float>::max()), max(std::numeric_limits<float>::lowest());
    // Taken from the settings, because _rotation is set only by a Layout that got past its checks.
    const glm::quat inverse = glm::inverse(Math::Euler(_settings.rotation));
    for (Collider* collider : world->Colliders()) {
        if (collider == nullptr || collider->IsTrigger() || collider->IsCharacterController()) continue;
        glm::vec3 corners[8];
        VolumeCorners(collider->WorldVolume(), corners);
        for (const glm::vec3& corner : corners) {
            if (!Finite(corner)) continue;
            // Measured along the graph's own axes, so a rotated graph gets a close-fitting box;
            // the centre is turned back to world below.
            const glm::vec3 local = inverse * corner;
            min = glm::min(min, local);
            max = glm::max(max, local);
            any = true;
        }
    }
    // Without a solid collider the old bounds and the built tiles stay.
    if (!any) return;
    // Headroom over the highest surface, so a character standing on it is still within the bounds.
    max.y += _settings.walkableHeight;
    _settings.forcedBoundsCenter = Math::Euler(_settings.rotation) * ((min + max) * 0.5f);
    _settings.forcedBoundsSize = max - min;
    Layout();
}

void RecastGraph::RebuildTiles(const NavTileRect& rect) {
    if (!_valid || !rect.IsValid()) return;
    const int x0 = std::max(0, rect.xmin), x1 = std::min(_tilesX - 1, rect.xmax);
    const int z0 = std::max(0, rect.zmin), z1 = std::min(_tilesZ - 1, rect.zmax);
    if (x1 < x0 || z1 < z0) return;
    for (int z = z0; z <= z1; ++z)
        for (int x = x0; x <= x1; ++x) BuildTile(x, z);
    // Raised once, after the last tile, with the clipped rectangle. The ends are inclusive, hence
    // the + 1: tiles 2 to 4 give a width of 3.
    OnRecalculateTiles.Raise(x0, z0, x1 - x0 + 1, z1 - z0 + 1);
}

// Unlike RebuildTiles, raises no OnRecalculateTiles.
void RecastGraph::RebuildAll() {
    if (!_valid) return;
    for (int z = 0; z < _tilesZ; ++z)
        for (int x = 0; x < _tilesX; ++x) BuildTile(x, z);
}
void RecastGraph::AddMeshTriangles(const MeshCollider& collider, const float (&bmin)[3], const float (&bmax)[3]) {
    const Mesh* mesh = collider.GetSharedMesh().get();
    if (mesh == nullptr || mesh->Vertices().empty()) return;
    const glm::mat4& toWorld = collider.GetTransform()->LocalToWorldMatrix();
    // A mirroring transform turns the winding; the slope test reads the winding.
    const bool mirrored = glm::determinant(glm::mat3(toWorld)) < 0.0f;
    const std::vector<glm::vec3>& vertices = mesh->Vertices();
    // The mesh's indices count from here: with 8 vertices already gathered, its index 3 becomes
    // 11. Vertices go in even when no triangle uses them, since leaving one out would shift those
    // after it.
    const int base = static_cast<int>(_scratchVerts.size() / 3);
    for (const glm::vec3& vertex : vertices) {
        const glm::vec3 local = ToLocal(glm::vec3(toWorld * glm::vec4(vertex, 1.0f)));
        _scratchVerts.push_back(local.x);
        _scratchVerts.push_back(local.y);
        _scratchVerts.push_back(local.z);
    }
    const auto at = [this, base](std::uint32_t index) {
        const size_t i = static_cast<size_t>(base) * 3 + static_cast<size_t>(index) * 3;
        return glm::vec3(_scratchVerts[i], _scratchVerts[i + 1], _scratchVerts[i + 2]);
    };
    const size_t before = _scratchTris.size();
    for (int subMesh = 0; subMesh < mesh->SubMeshCount(); ++subMesh) {
        const std::vector<std::uint32_t>& indices = mesh->Triangles(subMesh);
        // One or two indices left over at the end make no triangle and are passed over.
        for (size_t i = 0; i + 2 < indices.size(); i += 3) {
            const std::uint32_t a = indices[i], b = indices[i + 1], c = indices[i + 2];
            // Tested before at() reads the vertex, which would otherwise reach past the array.
            if (a >= vertices.size() || b >= vertices.size() || c >= vertices.size()) continue;
            const glm::vec3 pa = at(a), pb = at(b), pc = at(c);
            if (!Finite(pa) || !Finite(pb) || !Finite(pc)) continue;
            // Only triangles over the tile's area (with its border) are rasterised.
            const glm::vec3 low = glm::min(pa, glm::min(pb, pc)), high = glm::max(pa, glm::max(pb, pc));
            // Height is not tested, because the tile's box spans the full height of the bounds.
            if (high.x < bmin[0] || low.x > bmax[0] || high.z < bmin[2] || low.z > bmax[2]) continue;
            _scratchTris.push_back(base + static_cast<int>(a));
            _scratchTris.push_back(base + static_cast<int>(mirrored ? c : b));
            _scratchTris.push_back(base + static_cast<int>(mirrored ? b : c));
        }
    }
    // No triangle over the tile: its vertices go again.
    if (_scratchTris.size() == before) _scratchVerts.resize(static_cast<size_t>(base) * 3);
}


// A tile's area with its border, in the local frame, and the world box to gather colliders from.
// BuildTile and TileInputDigests share it, so a digest covers the same colliders as the build.
struct RecastGraph::TileBox {
    float bmin[3];
    float bmax[3];
    int gridSize;
    int border;
    ColliderBounds query;
};

RecastGraph::TileBox RecastGraph::BoxOfTile(int x, int z) const {
    const RecastGraphSettings& s = _settings;
    const float cs = CellSize(s);
    const int walkableRadius = static_cast<int>(std::ceil(s.characterRadius / cs));
    TileBox box{};
    // The border brings in ground from the neighbouring tiles, so erosion and regions near the
    // edge see what lies beyond it. With tile size 10, cells of 0.25 and a radius of 0.6: 3 cells
    // of radius, a border of 6, a grid of 40 + 12 = 52. Tile 1 then runs from 10 - 1.5 = 8.5 to
    // 21.5.
    box.border = walkableRadius + 3;
    box.gridSize = TileCells(s) + box.border * 2;
    box.bmin[0] = x * s.tileSize - box.border * cs;
    box.bmin[1] = 0.0f;
    box.bmin[2] = z * s.tileSize - box.border * cs;
    box.bmax[0] = box.bmin[0] + box.gridSize * cs;
    box.bmax[1] = s.forcedBoundsSize.y;
    box.bmax[2] = box.bmin[2] + box.gridSize * cs;
    // Colliders are gathered along the world's axes, so this is the world box around the turned
    // tile. It starts inside out, so the first corner sets both ends.
    box.query = {glm::vec3(std::numeric_limits<float>::max()), glm::vec3(std::numeric_limits<float>::lowest())};
    for (int k = 0; k < 8; ++k) {
        const glm::vec3 local((k & 1) ? box.bmax[0] : box.bmin[0], (k & 2) ? box.bmax[1] : box.bmin[1],
                              (k & 4) ? box.bmax[2] : box.bmin[2]);
        const glm::vec3 corner = ToWorld(local);
        box.query.min = glm::min(box.query.min, corner);
        box.query.max = glm::max(box.query.max, corner);
    }
    return box;
}

void RecastGraph::BuildTile(int x, int z) {
    const RecastGraphSettings& s = _settings;
    const float cs = CellSize(s);
    const float ch = s.cellHeight;
    // Height and radius round up and climb rounds down, so the mesh never allows more than the
    // settings do: at cells of 0.3, a height of 2.0 becomes 7 cells and a climb of 0.5 becomes 1.
    const int walkableHeight = static_cast<int>(std::ceil(s.walkableHeight / ch));
    const int walkableClimb = static_cast<int>(std::floor(s.walkableClimb / ch));
    const int walkableRadius = static_cast<int>(std::ceil(s.characterRadius / cs));
    const TileBox box = BoxOfTile(x, z);
    const int border = box.border;
    const int gridSize = box.gridSize;
    const float(&bmin)[3] = box.bmin;
    const float(&bmax)[3] = box.bmax;

    // The triangles of the solid colliders near the tile, in the graph's frame.
    _scratchVerts.clear();
    _scratchTris.clear();
    // Without a physics world no triangles are gathered and the tile is installed empty.
    if (PhysicsWorld* world = PhysicsWorld::Current()) {
        const ColliderBounds& query = box.query;
        // Corner numbers as VolumeCorners gives them, going round each face, so that cutting from
        // the first to the third corner yields two triangles that cover it.
        static const int faces[6][4] = {{0, 2, 6, 4}, {1, 5, 7, 3}, {0, 4, 5, 1},
                                        {2, 3, 7, 6}, {0, 1, 3, 2}, {4, 6, 7, 5}};
        for (Collider* collider : world->Gather(query, false)) {
            if (collider == nullptr || collider->IsTrigger()) continue;
            if (collider->Shape() == ColliderShape::Mesh) {
                AddMeshTriangles(static_cast<const MeshCollider&>(*collider), bmin, bmax);
                continue;
            }
            glm::vec3 corners[8];
            VolumeCorners(PhysicsWorld::ColliderVolumeOf(*collider), corners);
            glm::vec3 centre(0.0f);
            bool finite = true;
            for (glm::vec3& corner : corners) {
                // Tested on the world corner, before the line below overwrites it. One bad corner
                // drops the whole collider.
                finite = finite && Finite(corner);
                corner = ToLocal(corner);
                centre += corner * 0.125f;
            }
            if (!finite) continue;
            const int base = static_cast<int>(_scratchVerts.size() / 3);
            for (const glm::vec3& corner : corners) {
                _scratchVerts.push_back(corner.x);
                _scratchVerts.push_back(corner.y);
                _scratchVerts.push_back(corner.z);
            }
            for (const auto& face : faces) {
                const int quads[2][3] = {{face[0], face[1], face[2]}, {face[0], face[2], face[3]}};
                for (const auto& tri : quads) {
                    // Wound so the face's normal points out of the box, as the slope test reads it.
                    const glm::vec3 e0 = corners[tri[1]] - corners[tri[0]];
                    const glm::vec3 e1 = corners[tri[2]] - corners[tri[0]];
                    const glm::vec3 faceCentre = (corners[tri[0]] + corners[tri[1]] + corners[tri[2]]) / 3.0f;
                    // The sign tells whether the normal points away from the box's centre;
                    // swapping the last two corners turns it round. Without this, undersides could
                    // pass for floors and tops for ceilings.
                    const bool outward = glm::dot(glm::cross(e0, e1), faceCentre - centre) >= 0.0f;
                    _scratchTris.push_back(base + tri[0]);
                    _scratchTris.push_back(base + (outward ? tri[1] : tri[2]));
                    _scratchTris.push_back(base + (outward ? tri[2] : tri[1]));
                }
            }
        }
    }

    // Stays null when there are no triangles, when a Recast step fails or when no polygon comes
    // out; InstallTile then leaves the place empty.
    std::unique_ptr<NavTileData> built;
    if (!_scratchTris.empty()) {
        rcContext context(false);
        RecastScratch scratch;
        const int vertexCount = static_cast<int>(_scratchVerts.size() / 3);
        const int triangleCount = static_cast<int>(_scratchTris.size() / 3);
        // Zero is Recast's unwalkable area. The marking below raises just the triangles whose
        // slope is within maxSlope, so the rest are rasterised as obstacles.
        _scratchAreas.assign(static_cast<size_t>(triangleCount), 0);
        rcMarkWalkableTriangles(&context, s.maxSlope, _scratchVerts.data(), vertexCount, _scratchTris.data(),
                                triangleCount, _scratchAreas.data());
        scratch.solid = rcAllocHeightfield();
        scratch.compact = rcAllocCompactHeightfield();
        scratch.contours = rcAllocContourSet();
        scratch.mesh = rcAllocPolyMesh();
        scratch.detail = rcAllocPolyMeshDetail();
        bool ok = scratch.solid && scratch.compact && scratch.contours && scratch.mesh && scratch.detail &&
                  rcCreateHeightfield(&context, *scratch.solid, gridSize, gridSize, bmin, bmax, cs, ch) &&
                  rcRasterizeTriangles(&context, _scratchVerts.data(), vertexCount, _scratchTris.data(),
                                       _scratchAreas.data(), triangleCount, *scratch.solid, walkableClimb);
        if (ok) {
            // These change which spans are walkable and so have to run before the compact field is
            // made from them. The first lets a character step onto low obstacles within its climb,
            // the second takes away ledges, the third removes floors with too little room above.
            rcFilterLowHangingWalkableObstacles(&context, walkableClimb, *scratch.solid);
            rcFilterLedgeSpans(&context, walkableHeight, walkableClimb, *scratch.solid);
            rcFilterWalkableLowHeightSpans(&context, walkableHeight, *scratch.solid);
            // Each step reads what the one before made, and the chain stops at the first failure.
            // Erosion pulls the ground back by the character's radius, so a path can treat the
            // character as a point. Regions under 64 cells are dropped unless they reach the
            // tile's border, and those under 400 are merged where possible. The edge limit of 12
            // units is given in cells: 48 at a cell size of 0.25.
            ok = rcBuildCompactHeightfield(&context, walkableHeight, walkableClimb, *scratch.solid,
                                           *scratch.compact) &&
                 rcErodeWalkableArea(&context, walkableRadius, *scratch.compact) &&
                 rcBuildDistanceField(&context, *scratch.compact) &&
                 rcBuildRegions(&context, *scratch.compact, border, 8 * 8, 20 * 20) &&
                 rcBuildContours(&context, *scratch.compact, 1.3f, static_cast<int>(12.0f / cs), *scratch.contours) &&
                 rcBuildPolyMesh(&context, *scratch.contours, DT_VERTS_PER_POLYGON, *scratch.mesh) &&
                 rcBuildPolyMeshDetail(&context, *scratch.mesh, *scratch.compact, cs * 6.0f, ch, *scratch.detail);
        }
        const rcPolyMesh& mesh = *scratch.mesh;
        if (ok && mesh.nverts > 0 && mesh.npolys > 0) {
            built = std::make_unique<NavTileData>();
            built->nvp = mesh.nvp;
            std::copy(mesh.bmin, mesh.bmin + 3, built->bmin);
            std::copy(mesh.bmax, mesh.bmax + 3, built->bmax);
            // Copied out, because scratch frees the Recast meshes at the end of this block.
            built->verts.assign(mesh.verts, mesh.verts + mesh.nverts * 3);
            built->polys.assign(mesh.polys, mesh.polys + mesh.npolys * mesh.nvp * 2);
            // Recast leaves the flags for the caller to fill, and Detour's filter passes over a
            // polygon that has none of the wanted flags.
            built->flags.assign(static_cast<size_t>(mesh.npolys), WalkableFlag);
            built->areas.resize(static_cast<size_t>(mesh.npolys));
            // Plain ground gets tag 0, the value PaintTag and TagAt treat as any other tag.
            for (int i = 0; i < mesh.npolys; ++i) built->areas[i] = mesh.areas[i] == RC_WALKABLE_AREA ? 0 : mesh.areas[i];
            const rcPolyMeshDetail& detail = *scratch.detail;
            built->detailMeshes.assign(detail.meshes, detail.meshes + detail.nmeshes * 4);
            built->detailVerts.assign(detail.verts, detail.verts + detail.nverts * 3);
            built->detailTris.assign(detail.tris, detail.tris + detail.ntris * 4);
        }
    }
    InstallTile(x, z, std::move(built));
}

// Takes over the data and replaces whatever stood at (x, z); null just empties the place. The slot
// in _tiles is filled only after Detour has taken the tile, so callers test the slot to learn
// whether it went in.
void RecastGraph::InstallTile(int x, int z, std::unique_ptr<NavTileData> data) {
    ++_version;
    // Row by row: on a grid 10 wide, tile (3, 2) is entry 23. The digests follow the same order.
    const size_t index = static_cast<size_t>(x) + static_cast<size_t>(z) * static_cast<size_t>(_tilesX);
    // The old tile goes first, because addTile refuses a place that is taken.
    if (const dtTileRef old = _mesh->getTileRefAt(x, z, 0); old != 0) _mesh->removeTile(old, nullptr, nullptr);
    _tiles[index].reset();
    if (data == nullptr) return;
    const RecastGraphSettings& s = _settings;
    const int polyCount = static_cast<int>(data->areas.size());
    // The enabled links whose start lies over this tile; Detour keeps a link in its start's tile.
    _linkVerts.clear();
    _linkRadii.clear();
    _linkFlags.clear();
    _linkAreas.clear();
    _linkDirections.clear();
    _linkIds.clear();
    for (const auto& [id, link] : NavmeshLink::Enabled()) {
        const Transform* end = link->EndPoint();
        if (end == nullptr) continue;
        const glm::vec3 start = ToLocal(link->StartPoint()->GetPosition());
        const glm::vec3 finish = ToLocal(end->GetPosition());
        if (!Finite(start) || !Finite(finish)) continue;
        // A start at local x = 25 with tiles of 10 belongs to column 2. Links starting elsewhere
        // are left to their own tile, so none is added twice.
        if (std::floor(start.x / s.tileSize) != static_cast<float>(x) ||
            std::floor(start.z / s.tileSize) != static_cast<float>(z))
            continue;
        // Six numbers per link, start then end; the other link arrays hold one entry each and have
        // to stay in step.
        _linkVerts.insert(_linkVerts.end(), {start.x, start.y, start.z, finish.x, finish.y, finish.z});
        _linkRadii.push_back(link->Radius());
        _linkFlags.push_back(WalkableFlag);
        _linkAreas.push_back(0);
        _linkDirections.push_back(link->IsBidirectional() ? static_cast<unsigned char>(DT_OFFMESH_CON_BIDIR) : 0);
        // Travels through Detour as the user id, comes back in FindPath's corners and lets the
        // mover look the link up.
        _linkIds.push_back(id);
    }
    // Detour makes one more polygon for each link, so links count towards the limit that Layout
    // set.
    if (polyCount + static_cast<int>(_linkIds.size()) > _mesh->getParams()->maxPolys) {
        Log::Warning("The navigation tile (" + std::to_string(x) + ", " + std::to_string(z) + ") has " +
                     std::to_string(polyCount) + " polygons, more than a tile holds; it is left empty.");
        return;
    }
    // dtCreateNavMeshData copies from these arrays into a buffer of its own, so they need to live
    // only until it returns.
    dtNavMeshCreateParams params{};
    params.verts = data->verts.data();
    params.vertCount = static_cast<int>(data->verts.size() / 3);
    params.polys = data->polys.data();
    params.polyFlags = data->flags.data();
    params.polyAreas = data->areas.data();
    params.polyCount = polyCount;
    params.nvp = data->nvp;
    params.detailMeshes = data->detailMeshes.data();
    params.detailVerts = data->detailVerts.data();
    params.detailVertsCount = static_cast<int>(data->detailVerts.size() / 3);
    params.detailTris = data->detailTris.data();
    params.detailTriCount = static_cast<int>(data->detailTris.size() / 4);
    params.tileX = x;
    // Detour's second tile axis is the grid's z.
    params.tileY = z;
    params.tileLayer = 0;
    std::copy(data->bmin, data->bmin + 3, params.bmin);
    std::copy(data->bmax, data->bmax + 3, params.bmax);
    params.walkableHeight = s.walkableHeight;
    params.walkableRadius = s.characterRadius;
    params.walkableClimb = s.walkableClimb;
    // The vertices are counted in cells, so this must be the fitted size the tile was built with,
    // not the one asked for in the settings.
    params.cs = CellSize(s);
    params.ch = s.cellHeight;
    params.buildBvTree = true;
    params.offMeshConVerts = _linkVerts.data();
    params.offMeshConRad = _linkRadii.data();
    params.offMeshConFlags = _linkFlags.data();
    params.offMeshConAreas = _linkAreas.data();
    params.offMeshConDir = _linkDirections.data();
    params.offMeshConUserID = _linkIds.data();
    params.offMeshConCount = static_cast<int>(_linkIds.size());
    unsigned char* bytes = nullptr;
    int size = 0;
    if (!dtCreateNavMeshData(&params, &bytes, &size)) return;
    // With DT_TILE_FREE_DATA the mesh owns the bytes once it accepts them. When it refuses, they
    // are still ours to free.
    if (dtStatusFailed(_mesh->addTile(bytes, size, DT_TILE_FREE_DATA, 0, nullptr))) {
        dtFree(bytes);
        return;
    }
    _tiles[index] = std::move(data);
}

// Installs the tile under the point again from its kept data, so changed links take effect without
// a rebuild. Detour's polygon count includes the links, which come after the ground polygons, so
// copying the tags back stops at the size of areas. False means the point is off the grid, the
// tile is empty or Detour refused it.
bool RecastGraph::RefreshTileAt(const glm::vec3& point) {
    if (!_valid || !Finite(point)) return false;
    const glm::vec3 local = ToLocal(point);
    const double tx = std::floor(local.x / _settings.tileSize), tz = std::floor(local.z / _settings.tileSize);
    if (tx < 0 || tz < 0 || tx >= _tilesX || tz >= _tilesZ) return false;
    const int x = static_cast<int>(tx), z = static_cast<int>(tz);
    const size_t index = static_cast<size_t>(x) + static_cast<size_t>(z) * static_cast<size_t>(_tilesX);
    if (_tiles[index] == nullptr) return false;
    // The painted tags live in Detour's copy: they go back into the data first.
    if (const dtMeshTile* live = _mesh->getTileAt(x, z, 0); live != nullptr && live->header != nullptr)
        for (int i = 0; i < live->header->polyCount && i < static_cast<int>(_tiles[index]->areas.size()); ++i)
            _tiles[index]->areas[i] = live->polys[i].getArea();
    // Taken out of its slot first, because InstallTile clears the slot before it reads the data.
    std::unique_ptr<NavTileData> data = std::move(_tiles[index]);
    InstallTile(x, z, std::move(data));
    return _tiles[index] != nullptr;
}

// Counts links inside installed tiles, so an enabled link whose start lies over an empty tile is
// not among them.
int RecastGraph::LinkCount() const {
    int count = 0;
    if (!_valid) return 0;
    for (int z = 0; z < _tilesZ; ++z)
        for (int x = 0; x < _tilesX; ++x)
            if (const dtMeshTile* tile = _mesh->getTileAt(x, z, 0); tile != nullptr && tile->header != nullptr)
                count += tile->header->offMeshConCount;
    return count;
}

// Tags whole polygons by their centre: a large one that is partly in the box stays as it was if
// its centre is outside. Height is not compared, so floors above each other are tagged together.
// Returns how many polygons were painted.
int RecastGraph::PaintTag(const Bounds& worldBox, const std::vector<glm::vec3>& shape, std::uint32_t tag) {
    const NavTileRect rect = GetTouchingTiles(worldBox);
    if (!rect.IsValid()) return 0;
    // A tag above MaxNavTag is painted as MaxNavTag.
    const auto area = static_cast<unsigned char>(std::min(tag, MaxNavTag));
    const glm::vec3 min = worldBox.GetMin(), max = worldBox.GetMax();
    // Fewer than three points enclose nothing, so the box alone decides.
    const bool outline = shape.size() >= 3;
    int painted = 0;
    for (int z = rect.zmin; z <= rect.zmax; ++z) {
        for (int x = rect.xmin; x <= rect.xmax; ++x) {
            const dtMeshTile* tile = _mesh->getTileAt(x, z, 0);
            if (tile == nullptr || tile->header == nullptr) continue;
            const dtPolyRef base = _mesh->getPolyRefBase(tile);
            for (int i = 0; i < tile->header->polyCount; ++i) {
                const dtPoly& poly = tile->polys[i];
                // Links keep their own tag: they lie over no ground.
                if (poly.vertCount == 0 || poly.getType() == DT_POLYTYPE_OFFMESH_CONNECTION) continue;
                glm::vec3 centre(0.0f);
                for (int v = 0; v < poly.vertCount; ++v) {
                    const float* p = &tile->verts[poly.verts[v] * 3];
                    centre += glm::vec3(p[0], p[1], p[2]);
                }
                const glm::vec3 world = ToWorld(centre / static_cast<float>(poly.vertCount));
                if (world.x < min.x || world.x > max.x || world.z < min.z || world.z > max.z) continue;
                if (outline && !PointInOutline(shape, world.x, world.z)) continue;
                // The tag is written to Detour's copy alone. WriteTile can read it from there and
                // RefreshTileAt carries it over, while a rebuilt tile starts with the tags of the
                // build.
                _mesh->setPolyArea(base | static_cast<dtPolyRef>(i), area);
                ++painted;
                ++_version;
            }
        }
    }
    return painted;
}

// Gives corners in world space, with one entry in links for each when links are asked for. It
// answers false, with both lists empty, unless the path leads all the way to the polygon nearest
// the goal.
bool RecastGraph::FindPath(const glm::vec3& from, const glm::vec3& to, std::vector<glm::vec3>& corners,
                           std::vector<NavCornerLink>* links) const {
    corners.clear();
    if (links != nullptr) links->clear();
    if (!_valid || !Finite(from) || !Finite(to)) return false;
    dtQueryFilter filter;
    dtPolyRef startRef = 0, endRef = 0;
    float startPoint[3], endPoint[3];
    if (!NearestEnds(ToLocal(from), ToLocal(to), startRef, startPoint, endRef, endPoint)) return false;
    dtPolyRef path[MaxPathPolys];
    int pathCount = 0;
    const dtStatus status =
        _query->findPath(startRef, endRef, startPoint, endPoint, &filter, path, &pathCount, MaxPathPolys);
    // When the goal cannot be reached Detour still succeeds, with a path to the nearest polygon it
    // got to; comparing the last polygon tells the two apart.
    if (dtStatusFailed(status) || pathCount == 0 || path[pathCount - 1] != endRef) return false;
    float straight[MaxCorners * 3];
    unsigned char flags[MaxCorners];
    dtPolyRef refs[MaxCorners];
    int cornerCount = 0;
    if (dtStatusFailed(_query->findStraightPath(startPoint, endPoint, path, pathCount, straight, flags, refs,
                                                &cornerCount, MaxCorners)))
        return false;
    for (int i = 0; i < cornerCount; ++i) {
        const glm::vec3 local(straight[i * 3], straight[i * 3 + 1], straight[i * 3 + 2]);
        corners.push_back(ToWorld(local));
        if (links == nullptr) continue;
        NavCornerLink corner;
        // The flag marks a corner where a link begins, and its reference is then the link's own
        // polygon.
        const dtOffMeshConnection* link =
            (flags[i] & DT_STRAIGHTPATH_OFFMESH_CONNECTION) != 0 ? _mesh->getOffMeshConnectionByRef(refs[i]) : nullptr;
        if (link != nullptr) {
            corner.link = link->userId;
            // Entered at the end nearer to the corner.
            const glm::vec3 a(link->pos[0], link->pos[1], link->pos[2]), b(link->pos[3], link->pos[4], link->pos[5]);
            const glm::vec3 da = local - a, db = local - b;
            // For a link from (0, 0, 0) to (4, 0, 0) and a corner at (4, 0, 0), the squared
            // distances are 0 to b and 16 to a, so it is crossed in reverse.
            corner.reverse = glm::dot(db, db) < glm::dot(da, da);
        }
        links->push_back(corner);
    }
    return cornerCount > 0;
}

// Picks the cache set from the point's raw bits and the flags. Equal bits always land in the same
// set; 0.0 and -0.0 do not count as equal, which costs a search but never gives a wrong answer.
std::size_t RecastGraph::NearestSet(const glm::vec3& local, std::uint16_t flags) {
    std::uint32_t bits[3];
    std::memcpy(bits, &local, sizeof bits);
    std::uint32_t hash = bits[0] * 0x9E3779B1u ^ bits[1] * 0x85EBCA77u ^ bits[2] * 0xC2B2AE3Du ^ flags;
    hash ^= hash >> 15;
    hash *= 0x2C1B3C6Du;
    hash ^= hash >> 13;
    return hash % NearestSets;
}

// Asks Detour for the nearest polygon, after looking through the two answers kept in the point's
// set. Though const, it writes to _nearest and uses the query's working memory. Finding nothing
// gives ref 0 and leaves found untouched, so callers test ref before they read the point.
dtStatus RecastGraph::NearestPoly(const glm::vec3& local, std::uint16_t includeFlags, dtPolyRef& ref,
                                  float (&found)[3]) const {
    NearestAnswer* set = &_nearest[NearestSet(local, includeFlags) * 2];
    for (int way = 0; way < 2; ++way) {
        const NearestAnswer& kept = set[way];
        // The version ties an answer to the mesh it was worked out on: a tile installed or painted
        // since makes it stale without clearing the cache.
        if (kept.used && kept.version == _version && kept.flags == includeFlags &&
            std::memcmp(&kept.point, &local, sizeof local) == 0) {
            ref = static_cast<dtPolyRef>(kept.ref);
            // Detour leaves the point alone when it finds no polygon.
            if (ref != 0) std::copy(std::begin(kept.found), std::end(kept.found), std::begin(found));
            return static_cast<dtStatus>(kept.status);
        }
    }
    dtQueryFilter filter;
    filter.setIncludeFlags(includeFlags);
    float point[3] = {0.0f, 0.0f, 0.0f};
    dtPolyRef nearest = 0;
    const dtStatus status = _query->findNearestPoly(&local.x, QueryHalfExtents, &filter, &nearest, point);
    // The newer answer moves to second place and the older one is dropped. An answer of "no
    // polygon" is kept too, so points off the mesh are not searched for again.
    set[1] = set[0];
    set[0] = NearestAnswer{true, _version, local, includeFlags, status, nearest, {point[0], point[1], point[2]}};
    ref = nearest;
    if (nearest != 0) std::copy(std::begin(point), std::end(point), std::begin(found));
    return status;
}

bool RecastGraph::NearestEnds(const glm::vec3& start, const glm::vec3& end, dtPolyRef& startRef,
                              float (&startPoint)[3], dtPolyRef& endRef, float (&endPoint)[3]) const {
    // The default filter's flags: every polygon.
    return dtStatusSucceed(NearestPoly(start, 0xFFFF, startRef, startPoint)) &&
           dtStatusSucceed(NearestPoly(end, 0xFFFF, endRef, endPoint)) && startRef != 0 && endRef != 0;
}

// -1 stands for no polygon within reach, which keeps it apart from tag 0.
int RecastGraph::TagAt(const glm::vec3& point) const {
    if (!_valid || !Finite(point)) return -1;
    const glm::vec3 local = ToLocal(point);
    dtPolyRef ref = 0;
    float nearest[3];
    if (dtStatusFailed(NearestPoly(local, 0xFFFF, ref, nearest)) || ref == 0) return -1;
    const dtMeshTile* tile = nullptr;
    const dtPoly* poly = nullptr;
    if (dtStatusFailed(_mesh->getTileAndPolyByRef(ref, &tile, &poly))) return -1;
    return poly->getArea();
}

// On false, nearest keeps what the caller put there. With walkableOnly off, polygons without the
// walkable flag can be found as well, and walkable then tells which kind it was.
bool RecastGraph::GetNearest(const glm::vec3& point, bool walkableOnly, glm::vec3& nearest, bool* walkable) const {
    if (walkable != nullptr) *walkable = false;
    if (!_valid || !Finite(point)) return false;
    const glm::vec3 local = ToLocal(point);
    dtPolyRef ref = 0;
    float found[3];
    if (dtStatusFailed(NearestPoly(local, walkableOnly ? WalkableFlag : 0xFFFF, ref, found)) || ref == 0) return false;
    nearest = ToWorld(glm::vec3(found[0], found[1], found[2]));
    if (walkable != nullptr) {
        const dtMeshTile* tile = nullptr;
        const dtPoly* poly = nullptr;
        *walkable = dtStatusSucceed(_mesh->getTileAndPolyByRef(ref, &tile, &poly)) && (poly->flags & WalkableFlag) != 0;
    }
    return true;
}

// The same test as FindPath without working out corners. Both points on one polygon need no
// search.
bool RecastGraph::IsPathPossible(const glm::vec3& from, const glm::vec3& to) const {
    if (!_valid || !Finite(from) || !Finite(to)) return false;
    dtQueryFilter filter;
    dtPolyRef startRef = 0, endRef = 0;
    float startPoint[3], endPoint[3];
    if (!NearestEnds(ToLocal(from), ToLocal(to), startRef, startPoint, endRef, endPoint)) return false;
    if (startRef == endRef) return true;
    dtPolyRef path[MaxPathPolys];
    int pathCount = 0;
    const dtStatus status =
        _query->findPath(startRef, endRef, startPoint, endPoint, &filter, path, &pathCount, MaxPathPolys);
    return dtStatusSucceed(status) && pathCount > 0 && path[pathCount - 1] == endRef;
}

int RecastGraph::BuiltTileCount() const {
    int count = 0;
    for (const auto& tile : _tiles) count += tile != nullptr ? 1 : 0;
    return count;
}

// Ground polygons only: those Detour adds for links are not in areas.
int RecastGraph::PolygonCount() const {
    int count = 0;
    for (const auto& tile : _tiles) count += tile != nullptr ? static_cast<int>(tile->areas.size()) : 0;
    return count;
}

// ReadSettings reads the values in this order, so the two change together. The bytes also begin
// the input of each tile digest, so any changed setting makes all baked tiles outdated.
void RecastGraph::WriteSettings(ByteWriter& out) const {
    const RecastGraphSettings& s = _settings;
    for (const glm::vec3* v : {&s.forcedBoundsCenter, &s.forcedBoundsSize, &s.rotation}) {
        out.Put(v->x);
        out.Put(v->y);
        out.Put(v->z);
    }
    for (float value : {s.tileSize, s.cellSize, s.cellHeight, s.characterRadius, s.walkableHeight, s.walkableClimb,
                        s.maxSlope})
        out.Put(value);
    out.Put<std::uint8_t>(s.useTiles ? 1 : 0);
}

RecastGraphSettings RecastGraph::ReadSettings(ByteReader& in) {
    RecastGraphSettings s;
    for (glm::vec3* v : {&s.forcedBoundsCenter, &s.forcedBoundsSize, &s.rotation}) {
        v->x = in.Get<float>();
        v->y = in.Get<float>();
        v->z = in.Get<float>();
    }
    for (float* value : {&s.tileSize, &s.cellSize, &s.cellHeight, &s.characterRadius, &s.walkableHeight,
                         &s.walkableClimb, &s.maxSlope})
        *value = in.Get<float>();
    const auto useTiles = in.Get<std::uint8_t>();
    // Only 0 and 1 are ever written, so another value shows that the bytes are not settings.
    if (useTiles > 1) throw NavigationDataError("a bad tiles flag");
    s.useTiles = useTiles == 1;
    return s;
}

void RecastGraph::WriteTiles(ByteWriter& out) const {
    // The count goes first and has to match the tiles that follow; both are decided by the same
    // null test.
    out.Put<std::uint32_t>(static_cast<std::uint32_t>(BuiltTileCount()));
    for (int z = 0; z < _tilesZ; ++z)
        for (int x = 0; x < _tilesX; ++x)
            if (_tiles[static_cast<size_t>(x) + static_cast<size_t>(z) * _tilesX] != nullptr) WriteTile(out, x, z, true);
}

// Needs a tile that is not empty. With painted set, the tags come from Detour's live copy; without
// it, the tags of the kept data are written.
void RecastGraph::WriteTile(ByteWriter& out, int x, int z, bool painted) const {
    const NavTileData* tile = _tiles[static_cast<size_t>(x) + static_cast<size_t>(z) * _tilesX].get();
    out.Put<std::int32_t>(x);
    out.Put<std::int32_t>(z);
    out.Put<std::int32_t>(tile->nvp);
    for (float v : tile->bmin) out.Put(v);
    for (float v : tile->bmax) out.Put(v);
    // The areas as painted now, so saved tags come back with the tile.
    std::vector<std::uint8_t> areas = tile->areas;
    if (const dtMeshTile* live = _mesh->getTileAt(x, z, 0); painted && live != nullptr && live->header != nullptr)
        for (int i = 0; i < live->header->polyCount && i < static_cast<int>(areas.size()); ++i)
            areas[i] = live->polys[i].getArea();
    // ReadTile takes the arrays in this same order.
    out.PutArray(tile->verts.data(), tile->verts.size());
    out.PutArray(tile->polys.data(), tile->polys.size());
    out.PutArray(tile->flags.data(), tile->flags.size());
    out.PutArray(areas.data(), areas.size());
    out.PutArray(tile->detailMeshes.data(), tile->detailMeshes.size());
    out.PutArray(tile->detailVerts.data(), tile->detailVerts.size());
    out.PutArray(tile->detailTris.data(), tile->detailTris.size());
}

namespace {

// Raised whenever BuildTile would make other tiles of the same inputs, so
// tiles baked before no longer count as current.
constexpr std::uint32_t TileBuilderVersion = 1;

// A mesh's vertices and triangles.
void AddMeshInput(Crypto::Sha256Stream& digest, const Mesh& mesh) {
    const std::vector<glm::vec3>& vertices = mesh.Vertices();
    const auto vertexCount = static_cast<std::uint64_t>(vertices.size());
    // Each list is preceded by its length, so where one ends is part of the digest: submeshes of 3
    // and 6 indices hash differently from submeshes of 6 and 3, even with the same indices in a
    // row.
    digest.Add(&vertexCount, sizeof(vertexCount));
    digest.Add(vertices.data(), vertices.size() * sizeof(glm::vec3));
    for (int subMesh = 0; subMesh < mesh.SubMeshCount(); ++subMesh) {
        const std::vector<std::uint32_t>& indices = mesh.Triangles(subMesh);
        const auto count = static_cast<std::uint64_t>(indices.size());
        digest.Add(&count, sizeof(count));
        digest.Add(indices.data(), indices.size() * sizeof(std::uint32_t));
    }
}

}  // namespace

// Gives a digest per tile of what BuildTile would read for it, in the order of _tiles, without
// building anything. It has to gather and pass over colliders as BuildTile does; a new input to
// the build belongs here too, or outdated tiles would be taken for current.
std::vector<RecastGraph::TileDigest> RecastGraph::TileInputDigests() const {
    std::vector<TileDigest> digests;
    if (!_valid) return digests;
    digests.reserve(_tiles.size());
    ByteWriter settings;
    WriteSettings(settings);
    PhysicsWorld* world = PhysicsWorld::Current();
    Crypto::Sha256Stream digest;
    // Every tile's digest starts with the builder's version and the settings.
    Crypto::Sha256Stream head;
    head.Add(&TileBuilderVersion, sizeof(TileBuilderVersion));
    head.Add(settings.Bytes().data(), settings.Bytes().size());
    // A mesh is hashed once per call, however many colliders use it and however many tiles they
    // touch.
    std::unordered_map<const Mesh*, TileDigest> meshes;
    std::vector<TileDigest> colliders;
    for (int z = 0; z < _tilesZ; ++z) {
        for (int x = 0; x < _tilesX; ++x) {
            colliders.clear();
            if (world != nullptr) {
                for (Collider* collider : world->Gather(BoxOfTile(x, z).query, false)) {
                    if (collider == nullptr || collider->IsTrigger()) continue;
                    const auto shape = static_cast<std::uint8_t>(collider->Shape());
                    if (collider->Shape() == ColliderShape::Mesh) {
                        const auto& meshCollider = static_cast<const MeshCollider&>(*collider);
                        const Mesh* mesh = meshCollider.GetSharedMesh().get();
                        // Such a collider adds no triangles to the build, so it does not count
                        // here either.
                        if (mesh == nullptr || mesh->Vertices().empty()) continue;
                        auto found = meshes.find(mesh);
                        if (found == meshes.end()) {
                            // Hashed and finished before anything of the collider goes into the
                            // same stream, so the two do not mix.
                            AddMeshInput(digest, *mesh);
                            found = meshes.emplace(mesh, digest.Finish()).first;
                        }
                        digest.Add(&shape, sizeof(shape));
                        // The mesh digest is of its own vertices, so the matrix is what makes a
                        // moved, turned or scaled collider change the tile.
                        digest.Add(&meshCollider.GetTransform()->LocalToWorldMatrix()[0][0], sizeof(glm::mat4));
                        digest.Add(found->second.data(), found->second.size());
                    } else {
                        glm::vec3 corners[8];
                        VolumeCorners(PhysicsWorld::ColliderVolumeOf(*collider), corners);
                        digest.Add(&shape, sizeof(shape));
                        digest.Add(corners, sizeof(corners));
                    }
                    colliders.push_back(digest.Finish());
                }
            }
            // The build does not depend on the order colliders joined in.
            std::sort(colliders.begin(), colliders.end());
            const std::int32_t at[2] = {x, z};
            // Takes up the state after the version and settings instead of hashing them again for
            // each tile.
            digest.ResumeFrom(head);
            digest.Add(at, sizeof(at));
            for (const TileDigest& collider : colliders) digest.Add(collider.data(), collider.size());
            digests.push_back(digest.Finish());
        }
    }
    return digests;
}

// Writes the settings, the digests and then the built tiles, in the order ReadBaked expects. Empty
// tiles get a digest too, so that a load can tell a place that was empty when baked from one whose
// surroundings have changed.
void RecastGraph::WriteBaked(ByteWriter& out) const {
    WriteSettings(out);
    const std::vector<TileDigest> digests = TileInputDigests();
    out.Put<std::uint32_t>(static_cast<std::uint32_t>(digests.size()));
    for (const TileDigest& digest : digests) out.PutArray(digest.data(), digest.size());
    out.Put<std::uint32_t>(static_cast<std::uint32_t>(BuiltTileCount()));
    for (int z = 0; z < _tilesZ; ++z)
        for (int x = 0; x < _tilesX; ++x)
            if (_tiles[static_cast<size_t>(x) + static_cast<size_t>(z) * _tilesX] != nullptr)
                WriteTile(out, x, z, false);
}

// Loads a bake and builds just the tiles whose inputs have changed; returns how many it built. The
// bytes are read and checked in full before the first tile is installed, so a throw while reading
// leaves the graph as it was.
int RecastGraph::ReadBaked(ByteReader& in) {
    if (!_valid) throw NavigationDataError("the graph settings make no usable grid");
    if (ReadSettings(in) != _settings) throw NavigationDataError("it was baked for other graph settings");
    const auto digestCount = in.Get<std::uint32_t>();
    // Baked and current digests are compared by index below, so the counts have to agree.
    if (digestCount != _tiles.size()) throw NavigationDataError("it holds digests of another tile count");
    std::vector<TileDigest> baked(digestCount);
    for (TileDigest& digest : baked) {
        const std::vector<std::uint8_t> bytes = in.GetArray<std::uint8_t>(digest.size());
        if (bytes.size() != digest.size()) throw NavigationDataError("a short tile digest");
        std::copy(bytes.begin(), bytes.end(), digest.begin());
    }
    const auto count = in.Get<std::uint32_t>();
    if (count > digestCount) throw NavigationDataError("too many tiles");
    std::vector<std::unique_ptr<NavTileData>> read(_tiles.size());
    for (std::uint32_t t = 0; t < count; ++t) {
        int x = 0, z = 0;
        std::unique_ptr<NavTileData> data = ReadTile(in, x, z);
        const size_t index = static_cast<size_t>(x) + static_cast<size_t>(z) * _tilesX;
        if (read[index] != nullptr)
            throw NavigationDataError("tile (" + std::to_string(x) + ", " + std::to_string(z) + "): given twice");
        read[index] = std::move(data);
    }
    // Leftover bytes mean the data is not what its counts claim.
    if (in.Remaining() != 0) throw NavigationDataError(std::to_string(in.Remaining()) + " bytes after the graph");
    // Everything read: only now does the graph change.
    const std::vector<TileDigest> current = TileInputDigests();
    int built = 0;
    for (int z = 0; z < _tilesZ; ++z) {
        for (int x = 0; x < _tilesX; ++x) {
            const size_t index = static_cast<size_t>(x) + static_cast<size_t>(z) * _tilesX;
            // Equal digests mean the colliders, settings and builder version are those of the
            // bake, so its result still holds. Any other tile is built from the colliders as they
            // are now.
            if (current[index] == baked[index]) {
                const bool empty = read[index] == nullptr;
                InstallTile(x, z, std::move(read[index]));
                // Nothing baked here means the place was empty then, and it is rightly empty now.
                // A baked tile that Detour refused goes on to be built.
                if (empty || _tiles[index] != nullptr) continue;
            }
            BuildTile(x, z);
            ++built;
        }
    }
    return built;
}

// Places outside the grid are passed over, since a recorded list may come from before the grid was
// laid out anew. A place that is already empty stays empty.
void RecastGraph::RemoveTiles(const std::vector<std::pair<int, int>>& tiles) {
    if (!_valid) return;
    for (const auto& [x, z] : tiles)
        if (x >= 0 && z >= 0 && x < _tilesX && z < _tilesZ) InstallTile(x, z, nullptr);
}

// Reads one tile and checks it against the grid, changing nothing in the graph; it throws at the
// first thing wrong. What passes has its sizes, indices and bounds in range for InstallTile.
std::unique_ptr<NavTileData> RecastGraph::ReadTile(ByteReader& in, int& x, int& z) const {
    // The cap handed to each array read, 786420 elements: enough for 65535 polygons of 12 entries
    // each.
    constexpr size_t Limit = 65535u * 12u;
    auto data = std::make_unique<NavTileData>();
    x = in.Get<std::int32_t>();
    z = in.Get<std::int32_t>();
    data->nvp = in.Get<std::int32_t>();
    for (float& v : data->bmin) v = in.Get<float>();
    for (float& v : data->bmax) v = in.Get<float>();
    data->verts = in.GetArray<std::uint16_t>(Limit);
    data->polys = in.GetArray<std::uint16_t>(Limit);
    data->flags = in.GetArray<std::uint16_t>(Limit);
    data->areas = in.GetArray<std::uint8_t>(Limit);
    data->detailMeshes = in.GetArray<std::uint32_t>(Limit);
    data->detailVerts = in.GetArray<float>(Limit);
    data->detailTris = in.GetArray<std::uint8_t>(Limit);
    // Detour trusts its input: every count and index is checked here.
    const std::string where = "tile (" + std::to_string(x) + ", " + std::to_string(z) + "): ";
    if (x < 0 || z < 0 || x >= _tilesX || z >= _tilesZ) throw NavigationDataError(where + "outside the grid");
    if (data->nvp < 3 || data->nvp > DT_VERTS_PER_POLYGON) throw NavigationDataError(where + "bad polygon size");
    for (int i = 0; i < 3; ++i)
        if (!std::isfinite(data->bmin[i]) || !std::isfinite(data->bmax[i]) || data->bmin[i] > data->bmax[i])
            throw NavigationDataError(where + "bad bounds");
    const size_t polyCount = data->areas.size();
    const size_t vertCount = data->verts.size() / 3;
    const size_t detailVertCount = data->detailVerts.size() / 3;
    const size_t detailTriCount = data->detailTris.size() / 4;
    const size_t nvp = static_cast<size_t>(data->nvp);
    // At most 0xFFFE vertices keeps the highest index below NullIndex, so a real vertex is never
    // taken for an unused slot. The remainder tests catch arrays that the divisions above would
    // have rounded down.
    if (polyCount == 0 || vertCount == 0 || vertCount > 0xFFFE || data->verts.size() % 3 != 0 ||
        data->polys.size() != polyCount * nvp * 2 || data->flags.size() != polyCount ||
        data->detailMeshes.size() != polyCount * 4 || data->detailVerts.size() % 3 != 0 ||
        data->detailTris.size() % 4 != 0)
        throw NavigationDataError(where + "bad array sizes");
    for (float v : data->detailVerts)
        if (!std::isfinite(v)) throw NavigationDataError(where + "bad detail vertex");
    for (size_t p = 0; p < polyCount; ++p) {
        if (data->areas[p] > MaxNavTag) throw NavigationDataError(where + "bad area");
        const std::uint16_t* poly = &data->polys[p * nvp * 2];
        // Corners come first and NullIndex fills the rest: 4 corners with nvp 6 means two empty
        // slots at the end. A vertex after an empty slot is turned down below.
        size_t corners = 0;
        while (corners < nvp && poly[corners] != NullIndex) ++corners;
        if (corners < 3) throw NavigationDataError(where + "a polygon with fewer than 3 corners");
        for (size_t v = 0; v < nvp; ++v) {
            if (v < corners && poly[v] >= vertCount) throw NavigationDataError(where + "bad vertex index");
            if (v >= corners && poly[v] != NullIndex) throw NavigationDataError(where + "bad vertex index");
            const std::uint16_t neighbour = poly[nvp + v];
            // The high bit marks an edge on the tile's border; the other bits then name a side,
            // not a polygon, so they are not compared with the count.
            if (neighbour != NullIndex && (neighbour & 0x8000) == 0 && neighbour >= polyCount)
                throw NavigationDataError(where + "bad neighbour index");
        }
        const std::uint32_t* detail = &data->detailMeshes[p * 4];
        // Added in 64 bits, because in 32 a start of 0xFFFFFFFF plus a count of 2 would wrap to 1
        // and pass.
        if (static_cast<std::uint64_t>(detail[0]) + detail[1] > detailVertCount ||
            static_cast<std::uint64_t>(detail[2]) + detail[3] > detailTriCount)
            throw NavigationDataError(where + "bad detail mesh");
        for (std::uint32_t k = 0; k < detail[3]; ++k) {
            // Detail triangles number the polygon's own corners first and its extra vertices after
            // them: with 4 corners and 2 extra, the indices 0 to 5 are allowed.
            const std::uint8_t* tri = &data->detailTris[(detail[2] + k) * 4];
            for (int c = 0; c < 3; ++c)
                if (tri[c] >= corners + detail[1]) throw NavigationDataError(where + "bad detail triangle");
        }
    }
    return data;
}

// Adds tiles to a graph laid out already and installs each as soon as it is read, unlike
// ReadBaked. If it throws midway, the earlier tiles stay in, and installed names them for the
// caller.
void RecastGraph::ReadTiles(ByteReader& in, std::vector<std::pair<int, int>>* installed) {
    if (!_valid) throw NavigationDataError("the graph settings make no usable grid");
    const auto count = in.Get<std::uint32_t>();
    if (count > static_cast<std::uint32_t>(_tilesX * _tilesZ)) throw NavigationDataError("too many tiles");
    for (std::uint32_t t = 0; t < count; ++t) {
        int x = 0, z = 0;
        std::unique_ptr<NavTileData> data = ReadTile(in, x, z);
        const std::string where = "tile (" + std::to_string(x) + ", " + std::to_string(z) + "): ";
        const size_t index = static_cast<size_t>(x) + static_cast<size_t>(z) * _tilesX;
        // This also catches a tile that stood in the graph before the call, so the places to be
        // filled have to be empty.
        if (_tiles[index] != nullptr) throw NavigationDataError(where + "given twice");
        InstallTile(x, z, std::move(data));
        if (_tiles[index] == nullptr) throw NavigationDataError(where + "refused by the navigation mesh");
        // Noted only once the tile is in, so the list never names a tile this call did not place.
        if (installed != nullptr) installed->emplace_back(x, z);
    }
}

}  // namespace Engine
