/*
 * Sorts snow tiles into batches, then raises and lowers the flattening byte of their state words.
 * Classification writes each tile's batch index and the batch counts; the caller turns the counts
 * into first write places, and the fill job scatters world matrices by those same indexes. A
 * batch's grid then limits flattening to cells near a destroyer. Grid flattening and listed
 * regrowth share one list of raised tiles: the first appends a tile as its byte leaves 0, the
 * second drops it once the byte is back at 0.
 */
#include "world/snow/SnowBatchJobs.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <vector>

namespace Tundralis::Gameplay {

namespace {

constexpr std::size_t SnowBatchJobsRecordSize = 64;

// Copies the bytes because a byte span promises no float alignment. Tile 2, index 12 reads from
// byte 2 * 64 + 48 = 176.
float SnowBatchJobsFloatAt(std::span<const std::uint8_t> instances, std::size_t tile, std::size_t index) {
    float value;
    std::memcpy(&value, instances.data() + tile * SnowBatchJobsRecordSize + index * sizeof(float), sizeof value);
    return value;
}

// Clamps while still in float, since casting an out-of-range float to int is undefined. With 4
// cells and inverse size 0.5, offset 5 gives cell 2 and offset 9 gives 4, clamped to 3.
int SnowBatchJobsCell(float offset, float inverseSize, int count) {
    const float cell = std::floor(offset * inverseSize);
    if (!(cell > 0.0f)) return 0;  // below the grid, or not a number
    return cell >= static_cast<float>(count - 1) ? count - 1 : static_cast<int>(cell);
}

}  // namespace

void ClassifyInstancesJob::operator()() const {
    const std::size_t tiles = std::min(Instances.size() / SnowBatchJobsRecordSize, BatchIndexes.size());
    for (std::size_t i = 0; i < tiles; ++i) {
        const int column = SnowBatchJobsCell(SnowBatchJobsFloatAt(Instances, i, 12) - MinX, InvBatchSizeX,
                                             HorizontalBatchCount);
        const int row = SnowBatchJobsCell(SnowBatchJobsFloatAt(Instances, i, 14) - MinZ, InvBatchSizeZ,
                                          VerticalBatchCount);
        // Batches are numbered row by row: with 4 columns, column 1 of row 2 is batch 9.
        const int batch = column + row * HorizontalBatchCount;
        BatchIndexes[i] = batch;
        if (static_cast<std::size_t>(batch) < BatchCounts.size()) ++BatchCounts[static_cast<std::size_t>(batch)];
    }
}

void FillBatchElementsJob::operator()() const {
    const std::size_t tiles = std::min(Instances.size() / SnowBatchJobsRecordSize, BatchIndexes.size());
    for (std::size_t i = 0; i < tiles; ++i) {
        const std::size_t batch = static_cast<std::size_t>(BatchIndexes[i]);
        if (batch >= BatchWriteIndexes.size()) continue;
        // Each batch has its own cursor, which advances per tile. Counts 3, 0, 2 need starting
        // places 0, 3, 3, so the two tiles of the third batch land at 3 and 4.
        const std::size_t place = static_cast<std::size_t>(BatchWriteIndexes[batch]++);
        if (place >= GroupedWorldMatrices.size()) continue;
        glm::mat4 local;
        std::memcpy(&local, Instances.data() + i * SnowBatchJobsRecordSize, SnowBatchJobsRecordSize);
        GroupedWorldMatrices[place] = LocalToWorld * local;
    }
}

std::size_t DestroyElementsMultiJob::operator()(std::size_t begin, std::size_t end) const {
    end = std::min({end, Elements.size(), States.size()});
    std::size_t changed = 0;
    for (std::size_t tile = begin; tile < end; ++tile) {
        const glm::vec3 p(Elements[tile][3]);
        std::uint32_t& state = States[tile];
        std::uint32_t value = state & 0xFFu;
        // Each sphere can only raise the byte, so the order of destroyers doesn't matter, and a
        // tile hit by several still counts as one change.
        for (const glm::vec4& sphere : Destroyers) value = FlattenedByte(p, sphere, value);
        if (value != (state & 0xFFu)) {
            state = (state & ~0xFFu) | value;
            ++changed;
        }
    }
    return changed;
}

// A counting sort of tile indexes by cell, leaving the tiles of cell c at Starts[c] up to Starts[c
// + 1], in ascending order.
void SnowTileGrid::Build(std::span<const glm::mat4> elements) {
    float minX = std::numeric_limits<float>::max(), maxX = std::numeric_limits<float>::lowest();
    float minZ = minX, maxZ = maxX;
    for (const glm::mat4& world : elements) {
        minX = std::min(minX, world[3][0]);
        maxX = std::max(maxX, world[3][0]);
        minZ = std::min(minZ, world[3][2]);
        maxZ = std::max(maxZ, world[3][2]);
    }
    // Sized before the empty return, so a grid without tiles still has valid, empty cells for the
    // flattening job to walk.
    Starts.assign(static_cast<std::size_t>(Cells * Cells) + 1, 0u);
    Tiles.assign(elements.size(), 0u);
    if (elements.empty()) return;
    MinX = minX;
    MinZ = minZ;
    const float spanX = maxX - minX, spanZ = maxZ - minZ;
    // A span of 0 gives a factor of 0, which puts every tile in cell 0 on that axis instead of
    // dividing by zero. A span of 16 gives 0.5, and the farthest tile computes cell 8, which CellX
    // clamps to 7.
    InvCellX = spanX > 0.0f ? static_cast<float>(Cells) / spanX : 0.0f;
    InvCellZ = spanZ > 0.0f ? static_cast<float>(Cells) / spanZ : 0.0f;
    std::vector<std::uint32_t> cellOf(elements.size());
    for (std::size_t i = 0; i < elements.size(); ++i) {
        cellOf[i] = static_cast<std::uint32_t>(CellX(elements[i][3][0]) + CellZ(elements[i][3][2]) * Cells);
        // Counting one entry ahead lets the running sum leave each cell's start in its own entry:
        // counts 2, 0, 3 become 0, 2, 2, 5.
        ++Starts[cellOf[i] + 1];
    }
    for (std::size_t c = 1; c < Starts.size(); ++c) Starts[c] += Starts[c - 1];
    // The cursors are a copy because Starts must keep the cell bounds; the last entry is an end,
    // not a start.
    std::vector<std::uint32_t> write(Starts.begin(), Starts.end() - 1);
    for (std::size_t i = 0; i < elements.size(); ++i) Tiles[write[cellOf[i]]++] = static_cast<std::uint32_t>(i);
}

// Tiles and destroyer edges go through this same clamped mapping, so tiles outside a circle's
// clamped cell range are out of its reach.
int SnowTileGrid::CellX(float x) const {
    const float cell = std::floor((x - MinX) * InvCellX);
    if (!(cell >= 0.0f)) return 0;  // below, or not a number
    return cell >= static_cast<float>(Cells - 1) ? Cells - 1 : static_cast<int>(cell);
}

int SnowTileGrid::CellZ(float z) const {
    const float cell = std::floor((z - MinZ) * InvCellZ);
    if (!(cell >= 0.0f)) return 0;
    return cell >= static_cast<float>(Cells - 1) ? Cells - 1 : static_cast<int>(cell);
}

std::size_t DestroyElementsNearJob::operator()() const {
    if (Grid == nullptr || Grid->Starts.size() != static_cast<std::size_t>(SnowTileGrid::Cells * SnowTileGrid::Cells) + 1)
        return 0;
    // The cell range needs a true distance, while FlattenedByte compares squared ones. The cells
    // cover the circle's bounding square, so the exact distance test is still made per tile.
    const float radius = std::sqrt(std::max(Destroyer.w, 0.0f));
    const int x0 = Grid->CellX(Destroyer.x - radius), x1 = Grid->CellX(Destroyer.x + radius);
    const int z0 = Grid->CellZ(Destroyer.z - radius), z1 = Grid->CellZ(Destroyer.z + radius);
    const std::size_t count = std::min(Elements.size(), States.size());
    std::size_t changed = 0;
    for (int z = z0; z <= z1; ++z)
        for (int x = x0; x <= x1; ++x) {
            const std::size_t cell = static_cast<std::size_t>(x + z * SnowTileGrid::Cells);
            for (std::uint32_t i = Grid->Starts[cell]; i < Grid->Starts[cell + 1]; ++i) {
                const std::uint32_t tile = Grid->Tiles[i];
                if (tile >= count) continue;
                std::uint32_t& state = States[tile];
                const std::uint32_t value = FlattenedByte(glm::vec3(Elements[tile][3]), Destroyer, state & 0xFFu);
                if (value == (state & 0xFFu)) continue;
                // Must come before the state write, as it tests the old byte. Only a rise from 0
                // is listed, so a tile flattened again while raised isn't added twice.
                if (Raised != nullptr && (state & 0xFFu) == 0) Raised->push_back(tile);
                state = (state & ~0xFFu) | value;
                ++changed;
            }
        }
    return changed;
}

std::size_t RegrowElementsJob::operator()(std::size_t begin, std::size_t end) const {
    end = std::min(end, states.size());
    std::size_t changed = 0;
    for (std::size_t tile = begin; tile < end; ++tile) {
        // Byte 0 alone: a baked colour in the high bytes never stops regrowth.
        if ((states[tile] & 0xFFu) == 0) continue;
        // Byte 0 is at least 1 here, so the subtraction can't borrow from the colour: 0xAABBCC01
        // becomes 0xAABBCC00.
        states[tile] -= 1u;
        ++changed;
    }
    return changed;
}

// Listed indexes aren't range-checked, so each must be below the size of states. A tile listed
// twice would drop two steps in one pass.
std::size_t RegrowListedElementsJob::operator()() const {
    std::size_t changed = 0;
    for (std::size_t i = 0; i < listed.size();) {
        std::uint32_t& state = states[listed[i]];
        if ((state & 0xFFu) != 0) {
            state -= 1u;
            ++changed;
        }
        if ((state & 0xFFu) != 0) {
            ++i;
            continue;
        }
        // Fills the gap with the last entry and leaves i in place, so the moved tile gets its step
        // too. If tile 4 of {4, 7, 9} reaches 0, the list becomes {9, 7}; its order isn't kept.
        listed[i] = listed.back();
        listed.pop_back();
    }
    return changed;
}

// Replaces whatever the list held, so each raised tile appears once, in ascending order.
void ListRaisedTiles(std::span<const std::uint32_t> states, std::vector<std::uint32_t>& listed) {
    listed.clear();
    for (std::size_t tile = 0; tile < states.size(); ++tile)
        if ((states[tile] & 0xFFu) != 0) listed.push_back(static_cast<std::uint32_t>(tile));
}

}  // namespace Tundralis::Gameplay
