/*
 * Checks how AbsoluteTaskNumbering::Build turns scene task lists, independent blocks and saved
 * progress into one gapless row of numbers starting at 0. An in-memory table plays the task
 * settings, and a parameterised test runs Build over a list of cases and compares the GUIDs in
 * number order. In the cases the second scene is always C, D, so they vary in the first scene, the
 * blocks and the progress. A separate test covers a missing scene, an empty story and how often
 * the table is asked.
 */
#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <ostream>
#include <string>
#include <unordered_set>
#include <vector>

#include "spine/settings/AbsoluteTaskNumbering.h"
#include "spine/settings/ITaskNumberingSource.h"

namespace TaskNumberingTestsLocal {

using Tundralis::AbsoluteTaskNumbering;
using Tundralis::Scene;
using Tundralis::SavedStoryProgress;

// Task settings given as GUID lists.
class TaskTable : public Tundralis::ITaskNumberingSource {
public:
    struct Block {
        std::vector<std::string> tasks;
        std::map<Scene, std::string> anchors;
    };

    std::map<Scene, std::vector<std::string>> scenes;
    // An empty optional stands for a block whose settings are missing: it still counts in
    // IndependentBlockCount(), but both block queries answer false for it.
    std::vector<std::optional<Block>> blocks;
    // Records each scene list request in order; mutable because the query that writes it is const.
    mutable std::vector<Scene> askedScenes;

    bool TryGetSceneTaskGuids(Scene scene, std::vector<std::string>& guids) const override {
        askedScenes.push_back(scene);
        auto it = scenes.find(scene);
        if (it == scenes.end()) return false;
        guids = it->second;
        return true;
    }
    size_t IndependentBlockCount() const override { return blocks.size(); }
    bool TryGetBlockTaskGuids(size_t block, std::vector<std::string>& guids) const override {
        if (!blocks[block]) return false;
        guids = blocks[block]->tasks;
        return true;
    }
    bool TryGetBlockAnchorGuid(size_t block, Scene scene, std::string& anchorGuid) const override {
        if (!blocks[block]) return false;
        auto it = blocks[block]->anchors.find(scene);
        if (it == blocks[block]->anchors.end()) return false;
        anchorGuid = it->second;
        return true;
    }
};

const std::vector<Scene> kStory = {Scene::E1_TheBeginning, Scene::E2_TheRoad};

// The GUIDs in number order; fails on a gap.
std::vector<std::string> InNumberOrder(const AbsoluteTaskNumbering::Result& result) {
    // There are as many slots as numbers, so a gap pushes some number out of range: A 0 and B 2
    // give two slots, and 2 is reported. Two GUIDs sharing a number leave a slot empty, which then
    // fails the comparison with the expected list.
    std::vector<std::string> ordered(result.numbers.size());
    for (const auto& [guid, number] : result.numbers) {
        if (number < 0 || number >= static_cast<int>(ordered.size())) {
            ADD_FAILURE() << guid << " has the number " << number << " outside 0.." << ordered.size() - 1;
            continue;
        }
        ordered[number] = guid;
    }
    return ordered;
}

struct NumberingCase {
    // Also used as the suffix of the test's name, so it has to be unique and made of letters,
    // digits or underscores.
    const char* name;
    std::vector<std::string> firstScene;
    std::vector<std::optional<TaskTable::Block>> blocks;
    std::string current;
    // Matters for inserted block tasks: a completed one gets no number, whereas a completed task
    // of a scene's own list keeps its number.
    std::unordered_set<std::string> completed;
    std::vector<std::string> expected;
};

// Found by GoogleTest through the namespace of NumberingCase; a failure then shows the case's name
// instead of the raw bytes of the struct.
void PrintTo(const NumberingCase& test, std::ostream* os) { *os << test.name; }

class TaskNumbering : public ::testing::TestWithParam<NumberingCase> {};

TEST_P(TaskNumbering, NumbersTheStoryWithoutGaps) {
    const NumberingCase& test = GetParam();
    TaskTable table;
    table.scenes[Scene::E1_TheBeginning] = test.firstScene;
    table.scenes[Scene::E2_TheRoad] = {"C", "D"};
    table.blocks = test.blocks;
    const auto result = AbsoluteTaskNumbering::Build(table, kStory, SavedStoryProgress{test.current, test.completed});
    EXPECT_EQ(InNumberOrder(result), test.expected);
    // Numbers start at 0, so six expected GUIDs mean a last number of 5.
    EXPECT_EQ(result.lastNumber, static_cast<int>(test.expected.size()) - 1);
}

// Makes a block with an anchor in a single scene; a case that needs anchors in two scenes builds
// the Block directly.
TaskTable::Block BlockAfter(Scene scene, std::string anchor, std::vector<std::string> tasks) {
    return TaskTable::Block{std::move(tasks), {{scene, std::move(anchor)}}};
}

// In PassedAnchorMovesBlockBehindCurrentTask the player is at B, past the anchor A, so X1 gets 2
// and not 1, and the numbers of A and B stay as they were. In
// MissingTasksEmptyGuidsAndUnknownAnchorsArePassedOver the second A and the empty GUIDs take no
// number, Z never appears because its anchors are unknown or empty, and X follows B with 2. In
// GuidInTwoScenesIsNumberedInTheEarlierOne C gets 1 from the first scene, so D follows with 2.
INSTANTIATE_TEST_SUITE_P(
    Cases, TaskNumbering,
    ::testing::Values(
        NumberingCase{"NoBlocks", {"A", "B"}, {}, "", {}, {"A", "B", "C", "D"}},
        NumberingCase{"BlockAfterAnchorWithoutProgress",
                      {"A", "B"},
                      {BlockAfter(Scene::E1_TheBeginning, "A", {"X1", "X2"})},
                      "",
                      {},
                      {"A", "X1", "X2", "B", "C", "D"}},
        NumberingCase{"PassedAnchorMovesBlockBehindCurrentTask",
                      {"A", "B"},
                      {BlockAfter(Scene::E1_TheBeginning, "A", {"X1", "X2"})},
                      "B",
                      {},
                      {"A", "B", "X1", "X2", "C", "D"}},
        NumberingCase{"CompletedInsertedTasksAreLeftOut",
                      {"A", "B"},
                      {BlockAfter(Scene::E1_TheBeginning, "A", {"X1", "X2"})},
                      "B",
                      {"X1"},
                      {"A", "B", "X2", "C", "D"}},
        NumberingCase{"CompletedBaseTasksKeepTheirNumber", {"A", "B"}, {}, "B", {"A"}, {"A", "B", "C", "D"}},
        NumberingCase{"CurrentTaskInsideTheBlockQueuesTheRest",
                      {"A", "B", "X1"},
                      {BlockAfter(Scene::E1_TheBeginning, "A", {"X1", "X2"})},
                      "X1",
                      {},
                      {"A", "B", "X1", "X2", "C", "D"}},
        NumberingCase{"AnchorOnlyInALaterSceneIsUsedThere",
                      {"A", "B"},
                      {BlockAfter(Scene::E2_TheRoad, "C", {"Y"})},
                      "A",
                      {},
                      {"A", "B", "C", "Y", "D"}},
        NumberingCase{"CurrentSceneAnchorWinsOverAnEarlierScene",
                      {"A", "B"},
                      {TaskTable::Block{{"Y"}, {{Scene::E1_TheBeginning, "A"}, {Scene::E2_TheRoad, "C"}}}},
                      "D",
                      {},
                      {"A", "B", "C", "D", "Y"}},
        NumberingCase{"MissingTasksEmptyGuidsAndUnknownAnchorsArePassedOver",
                      {"A", "", "B", "A"},
                      {std::nullopt, BlockAfter(Scene::E1_TheBeginning, "Q", {"Z"}),
                       BlockAfter(Scene::E1_TheBeginning, "", {"Z"}),
                       BlockAfter(Scene::E1_TheBeginning, "B", {"", "X"})},
                      "",
                      {},
                      {"A", "B", "X", "C", "D"}},
        NumberingCase{"GuidInTwoScenesIsNumberedInTheEarlierOne", {"A", "C"}, {}, "", {}, {"A", "C", "D"}}),
    [](const ::testing::TestParamInfo<NumberingCase>& info) { return std::string(info.param.name); });

TEST(TaskNumbering, UnknownGuidsAndAnEmptyStoryGiveNoNumbers) {
    TaskTable table;
    table.scenes[Scene::E1_TheBeginning] = {"A"};
    // The table has no entry for the second scene of kStory, so that scene adds nothing and A
    // alone gets number 0.
    auto result = AbsoluteTaskNumbering::Build(table, kStory, {});
    EXPECT_EQ(result.numbers.count("Z"), 0u);
    EXPECT_EQ(result.lastNumber, 0);
    // Each scene's list is asked for once, however many blocks there are.
    EXPECT_EQ(table.askedScenes, kStory);

    // With no scene found there is no number to give, and the last number is -1, the same value
    // that the formula size minus one yields for zero tasks.
    auto empty = AbsoluteTaskNumbering::Build(TaskTable{}, kStory, {});
    EXPECT_TRUE(empty.numbers.empty());
    EXPECT_EQ(empty.lastNumber, -1);
}

}  // namespace TaskNumberingTestsLocal
