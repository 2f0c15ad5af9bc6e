#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include <glm/glm.hpp>

namespace Tundralis::Gameplay {

// The snow's per-tile work as plain data with a call operator. The grouping
// jobs run once over all tiles while batches are built; the per-batch jobs run
// over a range of one batch's tiles (the whole batch, or a slice of it when
// split across workers: each index writes only its own state word).

// Batch of every tile and tile count of every batch. `Instances` is the
// file's matrix records (64 bytes each, column-major, x at float 12 and z at
// float 14); a tile past the grid's edge lands in the edge cell.
struct ClassifyInstancesJob {
    std::span<const std::uint8_t> Instances;
    std::span<int> BatchIndexes;  // one per tile
    std::span<int> BatchCounts;   // one per batch; added to
    float MinX = 0.0f;
    float MinZ = 0.0f;
    float InvBatchSizeX = 0.0f;
    float InvBatchSizeZ = 0.0f;
    int HorizontalBatchCount = 1;
    int VerticalBatchCount = 1;

    void operator()() const;
};

// World matrices grouped by batch, each batch's run in file order.
// `BatchWriteIndexes` starts as each batch's first place in
// `GroupedWorldMatrices` (the sum of the counts before it) and ends one past
// its last.
struct FillBatchElementsJob {
    std::span<const std::uint8_t> Instances;
    std::span<const int> BatchIndexes;
    std::span<int> BatchWriteIndexes;
    std::span<glm::mat4> GroupedWorldMatrices;
    glm::mat4 LocalToWorld{1.0f};

    void operator()() const;
};

// The flattening byte a tile at `p` takes from one destroyer (world x, y, z,
// radius squared) when it had `value`: 255 inside a tenth of the squared
// radius, falling to 0 at the rim, never less than it had.
inline std::uint32_t FlattenedByte(const glm::vec3& p, const glm::vec4& sphere, std::uint32_t value) {
    const glm::vec3 d = p - glm::vec3(sphere);
    const float d2 = glm::dot(d, d);
    const float r = sphere.w;
    if (!(d2 <= r)) return value;
    float t = (d2 - 0.1f * r) / (r - 0.1f * r);
    if (!(t <= 1.0f)) t = 1.0f;  // above 1, or not a number
    const std::uint32_t candidate = t < 0.0f ? 255u : static_cast<std::uint32_t>((1.0f - t) * 255.0f);
    return std::max(value, candidate);
}

// A batch's tiles by square cell of its footprint, so a destroyer visits only
// the tiles of the cells its circle touches. `Starts` has one entry a cell
// plus one; the cell of tile i is ((x - MinX) * InvCellX, (z - MinZ) * InvCellZ)
// clamped to the grid.
struct SnowTileGrid {
    static constexpr int Cells = 8;  // a side
    float MinX = 0.0f;
    float MinZ = 0.0f;
    float InvCellX = 0.0f;
    float InvCellZ = 0.0f;
    std::vector<std::uint32_t> Starts;
    std::vector<std::uint32_t> Tiles;

    void Build(std::span<const glm::mat4> elements);
    int CellX(float x) const;
    int CellZ(float z) const;
};

// Flattening of one batch's tiles near one destroyer, through its grid.
// Returns how many state words changed.
struct DestroyElementsNearJob {
    glm::vec4 Destroyer;
    const SnowTileGrid* Grid = nullptr;
    std::span<const glm::mat4> Elements;
    std::span<std::uint32_t> States;
    // When set, each tile whose flattening byte leaves 0 is added to it.
    std::vector<std::uint32_t>* Raised = nullptr;

    std::size_t operator()() const;
};

// Flattening of tiles [begin, end) of one batch by every destroyer (world
// x, y, z, radius squared): a tile within the radius takes 255 inside a
// tenth of the squared radius, falling to 0 at the rim, and never less than
// it had. Returns how many state words changed.
struct DestroyElementsMultiJob {
    std::span<const glm::vec4> Destroyers;
    std::span<const glm::mat4> Elements;
    std::span<std::uint32_t> States;

    std::size_t operator()(std::size_t begin, std::size_t end) const;
};

// One regrowth step of tiles [begin, end): byte 0 (the flattening) falls by
// one while above 0; the colour bytes stay, whatever their top bit. Returns
// how many state words changed.
struct RegrowElementsJob {
    std::span<std::uint32_t> states;

    std::size_t operator()(std::size_t begin, std::size_t end) const;
};

// The same step over only the listed tiles, which must be every tile whose
// flattening byte is above 0, each once; a tile whose byte reaches 0 leaves
// the list. Returns the tiles lowered.
struct RegrowListedElementsJob {
    std::span<std::uint32_t> states;
    std::vector<std::uint32_t>& listed;

    std::size_t operator()() const;
};

// The list RegrowListedElementsJob takes, from the states themselves.
void ListRaisedTiles(std::span<const std::uint32_t> states, std::vector<std::uint32_t>& listed);

// Runs a per-batch job over [0, count) in slices of `slice` tiles, the way a
// parallel-for hands them to workers; returns the sum of what the slices return.
template <typename Job>
std::size_t RunSnowJobInSlices(const Job& job, std::size_t count, std::size_t slice = 64) {
    std::size_t total = 0;
    for (std::size_t begin = 0; begin < count; begin += slice) total += job(begin, std::min(count, begin + slice));
    return total;
}

}  // namespace Tundralis::Gameplay
