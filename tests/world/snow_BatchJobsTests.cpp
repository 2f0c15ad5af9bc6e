/*
 * Runs the snow jobs directly on small arrays, without a controller or a scene. Placement records
 * are first classified into batches and counted, then their matrices are written out grouped by
 * batch; destroyers raise the flattening kept in the low byte of a tile's state word, and regrowth
 * lowers it again. The faster paths, through a tile grid and through a list of raised tiles, are
 * held against plain scans of all tiles and must give identical words and change counts.
 */
#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <glm/glm.hpp>

#include "tests/world/snow_PlacementRecords.h"
#include "world/snow/SnowBatchJobs.h"

namespace BatchJobsTestsLocal {

using Tundralis::Gameplay::ClassifyInstancesJob;
using Tundralis::Gameplay::DestroyElementsMultiJob;
using Tundralis::Gameplay::DestroyElementsNearJob;
using Tundralis::Gameplay::SnowTileGrid;
using Tundralis::Gameplay::FillBatchElementsJob;
using Tundralis::Gameplay::ListRaisedTiles;
using Tundralis::Gameplay::RegrowElementsJob;
using Tundralis::Gameplay::RegrowListedElementsJob;
using Tundralis::Gameplay::RunSnowJobInSlices;

// Bare records, with no count in front of them, which is how the jobs take them.
std::vector<std::uint8_t> SnowBatchRecords(const std::vector<glm::vec3>& positions) {
    std::vector<std::uint8_t> bytes;
    SnowTests::AppendPlacementRecords(bytes, positions);
    return bytes;
}

// A 3 x 2 grid of 10 x 10 cells from (0, 0).
TEST(SnowBatchJobs, ClassifyPutsEachTileInItsCellAndEdgeTilesInTheEdgeCells) {
    const std::vector<glm::vec3> positions = {
        {0, 0, 0},     // first cell
        {15, 0, 5},    // column 1
        {29.9f, 0, 19.9f},  // last cell
        {30, 0, 20},   // exactly the far edge: clamped into the last cell
        {-4, 0, 12},   // before the grid: column 0, row 1
        {1e9f, 0, 0},  // far past the grid: last column
    };
    const auto bytes = SnowBatchRecords(positions);
    // Starts at -1, which is no valid cell, so a tile that was passed over would show.
    std::vector<int> indexes(positions.size(), -1);
    std::vector<int> counts(6, 0);
    // The grid starts at (0, 0), 0.1 is one over the cell size, and a cell's index is row x 3 +
    // column. So (29.9, 19.9) gives 1 x 3 + 2 = 5, and (-4, 12) gives 1 x 3 + 0 = 3.
    ClassifyInstancesJob{bytes, indexes, counts, 0.0f, 0.0f, 0.1f, 0.1f, 3, 2}();
    EXPECT_EQ(indexes, (std::vector<int>{0, 1, 5, 5, 3, 2}));
    EXPECT_EQ(counts, (std::vector<int>{1, 1, 1, 1, 0, 2}));
}

TEST(SnowBatchJobs, FillGroupsWorldMatricesByBatchInFileOrder) {
    const std::vector<glm::vec3> positions = {{1, 0, 0}, {2, 0, 0}, {3, 0, 0}, {4, 0, 0}};
    const auto bytes = SnowBatchRecords(positions);
    const std::vector<int> batchOf = {1, 0, 1, 0};
    std::vector<int> writeIndexes = {0, 2};  // batch 0 starts at 0, batch 1 after its two tiles
    std::vector<glm::mat4> grouped(4, glm::mat4(0.0f));
    glm::mat4 lift(1.0f);
    // glm stores columns, so column 3 is the translation: every tile is raised by 5.
    lift[3] = glm::vec4(0, 5, 0, 1);
    // Tile by tile the slots are 2, 0, 3 and 1, as each write moves its batch's index on by one.
    // Read in slot order this gives x = 2, 4, 1, 3.
    FillBatchElementsJob{bytes, batchOf, writeIndexes, grouped, lift}();
    std::vector<float> xs, ys;
    for (const glm::mat4& m : grouped) {
        xs.push_back(m[3][0]);
        ys.push_back(m[3][1]);
    }
    EXPECT_EQ(xs, (std::vector<float>{2, 4, 1, 3}));
    EXPECT_EQ(ys, (std::vector<float>(4, 5.0f)));
    // The write indexes are used up: each now stands at the end of its batch's range, so they no
    // longer say where a batch starts.
    EXPECT_EQ(writeIndexes, (std::vector<int>{2, 4}));
}

// A destroyer is its position with the squared radius in w. The words before and after hold the
// flattening in the low byte and the colour in the three bytes above.
struct FlattenCase {
    const char* name;
    std::vector<glm::vec4> destroyers;
    std::uint32_t before;
    std::uint32_t after;
};

class SnowFlattening : public ::testing::TestWithParam<FlattenCase> {};

// The tile stands at the origin; its colour bytes must survive.
TEST_P(SnowFlattening, TakesTheLargestCandidateAndNeverLowers) {
    const FlattenCase& c = GetParam();
    const std::vector<glm::mat4> elements = {glm::mat4(1.0f)};
    std::vector<std::uint32_t> states = {c.before};
    // The range is half open: tile 0 up to, but not including, tile 1. The result is the number of
    // words that changed.
    const size_t changed = DestroyElementsMultiJob{c.destroyers, elements, states}(0, 1);
    EXPECT_EQ(states[0], c.after);
    EXPECT_EQ(changed, c.before == c.after ? 0u : 1u);
}

// Flattening is full up to a tenth of the squared radius R and falls to 0 at R. A candidate of 212
// leaves a tile at 250 as it is. A tile 2 m below its destroyer has d2 = 4 = R, so it counts as on
// the rim: the distance is taken in three dimensions.
INSTANTIATE_TEST_SUITE_P(
    World, SnowFlattening,
    ::testing::Values(FlattenCase{"AtTheCentre", {{0, 0, 0, 4}}, 0xAABBCC00u, 0xAABBCCFFu},
                      FlattenCase{"AtTheRim", {{2, 0, 0, 4}}, 0u, 0u},
                      FlattenCase{"ZeroRadius", {{0, 0, 0, 0}}, 0u, 0u},
                      FlattenCase{"Outside", {{3, 0, 0, 4}}, 0x10u, 0x10u},
                      // d2 = 1 of R = 4: t = 0.6 / 3.6, (1 - t) * 255 = 212.5 -> 212.
                      FlattenCase{"HalfWay", {{1, 0, 0, 4}}, 0u, 212u},
                      FlattenCase{"TwoDestroyersLargerWins", {{2, 0, 0, 4}, {1, 0, 0, 4}}, 0u, 212u},
                      FlattenCase{"NeverLowered", {{1, 0, 0, 4}}, 250u, 250u},
                      FlattenCase{"HeightCounts", {{0, 2, 0, 4}}, 0u, 0u}),
    [](const ::testing::TestParamInfo<FlattenCase>& info) { return std::string(info.param.name); });

// Through its batch's grid a destroyer leaves every tile as the scan of all
// tiles does, wherever it stands: inside, on a cell edge, at the batch's rim,
// outside it, with a radius wider than the batch.
TEST(SnowBatchJobs, TheGridVisitsEveryTileTheFullScanWouldFlatten) {
    std::vector<glm::mat4> elements;
    for (int z = 0; z < 32; ++z)
        for (int x = 0; x < 32; ++x) {
            // The offsets reach 0.4 in x, -0.3 in z and 0.1 in height, so a tile can lie in
            // another cell than its index suggests, and the grid has to go by positions.
            glm::mat4 m(1.0f);
            // A jittered 0.65 m grid, as the placement noise leaves it.
            m[3] = glm::vec4(0.65f * x + 0.1f * float((x * 7 + z * 3) % 5), 0.05f * float(z % 3),
                             0.65f * z - 0.1f * float((x * 5 + z) % 4), 1.0f);
            elements.push_back(m);
        }
    SnowTileGrid grid;
    grid.Build(elements);
    ASSERT_EQ(grid.Tiles.size(), elements.size());
    // w is the squared radius, so 900 reaches 30 m, more than the 20.8 m side of the batch, while
    // (40, 40) with 1 reaches no tile at all.
    const glm::vec4 destroyers[] = {
        {10, 0, 10, 2.25f}, {2.6f, 0, 2.6f, 1.0f}, {0, 0, 0, 4.0f}, {20.5f, 0, 19.8f, 9.0f},
        {-1.5f, 0, 5, 4.0f}, {40, 0, 40, 1.0f}, {10, 0, 10, 900.0f}, {7, 0.5f, 3, 0.25f},
    };
    for (const glm::vec4& destroyer : destroyers) {
        SCOPED_TRACE(destroyer.x);
        // The start value has a colour in the high byte and a flattening of 16, so keeping the
        // colour and not lowering a tile are compared as well.
        std::vector<std::uint32_t> scanned(elements.size(), 0xAB000010u);
        std::vector<std::uint32_t> near = scanned;
        const glm::vec4 one[] = {destroyer};
        const size_t scannedChanged = DestroyElementsMultiJob{one, elements, scanned}(0, elements.size());
        const size_t nearChanged = DestroyElementsNearJob{destroyer, &grid, elements, near}();
        EXPECT_EQ(near, scanned);
        EXPECT_EQ(nearChanged, scannedChanged);
    }
}

TEST(SnowBatchJobs, RegrowthLowersOnlyTheFlatteningByteWhateverTheColour) {
    // A plain subtraction would turn 0xFF000000 into 0xFEFFFFFF, so a word whose low byte is 0
    // must be left out. That leaves three changed words: 1, 255 and 0x80000005.
    std::vector<std::uint32_t> states = {0u, 1u, 255u, 0x80000005u, 0xFF000000u};
    std::vector<std::uint32_t> expected = {0u, 0u, 254u, 0x80000004u, 0xFF000000u};
    // Five tiles in slices of 2 make runs of 2, 2 and 1, whose counts must add up to 3.
    EXPECT_EQ(RunSnowJobInSlices(RegrowElementsJob{states}, states.size(), 2), 3u);
    EXPECT_EQ(states, expected);
}

// Destroyers recording the tiles they raise, regrown through that list, leave
// every state and count as the regrowth of all tiles does, step by step, with
// destroyers coming back over tiles still regrowing and colours in the high bytes.
TEST(SnowBatchJobs, RegrowthOfTheRaisedTilesMatchesTheRegrowthOfAll) {
    std::vector<glm::mat4> elements;
    for (int z = 0; z < 16; ++z)
        for (int x = 0; x < 16; ++x) {
            glm::mat4 m(1.0f);
            m[3] = glm::vec4(0.65f * x, 0.0f, 0.65f * z, 1.0f);
            elements.push_back(m);
        }
    SnowTileGrid grid;
    grid.Build(elements);
    std::vector<std::uint32_t> all(elements.size(), 0u), listedStates(elements.size(), 0u);
    // Both copies get the same colour on every seventh tile. The flattening byte is 0 there, so
    // these tiles do not count as raised, although their words are not 0.
    for (size_t i = 0; i < all.size(); i += 7) all[i] = listedStates[i] = 0x40302000u;
    std::vector<std::uint32_t> raised;
    const glm::vec4 destroyers[] = {{2, 0, 2, 4.0f}, {2.5f, 0, 2, 4.0f}, {8, 0, 8, 1.0f}, {3, 0, 3, 9.0f}};
    for (int step = 0; step < 600; ++step) {
        SCOPED_TRACE(step);
        // A destroyer acts at steps 0, 50, 100, 150, 200 and 250. A tile raised to 255 at step 250
        // loses one level per step and is at 0 after step 504, well before the 600 steps are over.
        if (step % 50 == 0 && step < 300) {
            const glm::vec4& destroyer = destroyers[(step / 50) % 4];
            DestroyElementsNearJob{destroyer, &grid, elements, all}();
            DestroyElementsNearJob{destroyer, &grid, elements, listedStates, &raised}();
        }
        std::vector<std::uint32_t> expectedList;
        ListRaisedTiles(listedStates, expectedList);
        // The scan lists tiles by index while raised holds them in the order they were raised, so
        // a sorted copy is compared and the list itself stays as the job needs it.
        std::vector<std::uint32_t> sorted = raised;
        std::sort(sorted.begin(), sorted.end());
        ASSERT_EQ(sorted, expectedList) << "the list holds every raised tile once";
        const size_t allChanged = RunSnowJobInSlices(RegrowElementsJob{all}, all.size());
        // Besides lowering the words, this takes tiles that reach 0 off the list, which the
        // comparison in the next step relies on.
        const size_t listedChanged = RegrowListedElementsJob{listedStates, raised}();
        ASSERT_EQ(listedChanged, allChanged);
        ASSERT_EQ(listedStates, all);
    }
    EXPECT_TRUE(raised.empty()) << "all regrown";
}

// Starting from 3, a tile that was skipped would still read 3 and one visited twice would read 1.
TEST(SnowBatchJobs, SlicesCoverEveryTileOnce) {
    std::vector<std::uint32_t> states(130, 3u);
    EXPECT_EQ(RunSnowJobInSlices(RegrowElementsJob{states}, states.size()), 130u);
    EXPECT_EQ(states, std::vector<std::uint32_t>(130, 2u));
}

}  // namespace BatchJobsTestsLocal
