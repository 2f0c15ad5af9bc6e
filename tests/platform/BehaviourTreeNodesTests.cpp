/*
 * Checks what the composite, decorator, condition and setter nodes answer, and which of their
 * children they tick on the way. The tests build a small document from text, load it into the
 * fixture's tree and tick it by hand. Scripted steps answer 1 for success, 2 for failure and 0 for
 * running, and note their starts and ticks in a shared journal. Tests that compare the whole
 * journal clear it after Load, because loading already notes an awake line for each step.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "bt_fixture.h"

namespace BtTests {
namespace BehaviourTreeNodesTestsLocal {

using Engine::BtStatus;

struct CompositeCase {
    const char* name;
    const char* composite;
    std::vector<int> answers;  // one scripted child per answer, named a, b, c...
    BtStatus expected;
    std::vector<std::string> ticked;
};

class CompositeTest : public BtFixture, public ::testing::WithParamInterface<CompositeCase> {};

TEST_P(CompositeTest, AnswersAndTicksOnlyTheChildrenItNeeds) {
    const CompositeCase& c = GetParam();
    std::vector<std::string> children;
    // Child i is named by the letter 'a' + i, so answers {1, 2, 1} make steps a, b and c, the
    // names the ticked column uses.
    for (size_t i = 0; i < c.answers.size(); ++i) children.push_back(Step(std::string(1, char('a' + i)), c.answers[i]));
    Load(Tree(Node(c.composite, children)));

    EXPECT_EQ(tree.Tick(0.1f), c.expected);
    std::vector<std::string> ticked;
    // Awake and start lines are passed over, so the journal needs no clearing here. Cutting the
    // five characters of ":tick" turns "b:tick" into "b".
    for (const std::string& line : Journal())
        if (line.ends_with(":tick")) ticked.push_back(line.substr(0, line.size() - 5));
    EXPECT_EQ(ticked, c.ticked);
}

// An empty composite answers as it would after passing all its children without one that stops it:
// success for a sequence, failure for a selector. The names become test names, so they must be
// unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(
    Composites, CompositeTest,
    ::testing::Values(
        CompositeCase{"SequenceAllSucceed", "Sequence", {1, 1, 1}, BtStatus::Success, {"a", "b", "c"}},
        CompositeCase{"SequenceStopsAtFailure", "Sequence", {1, 2, 1}, BtStatus::Failure, {"a", "b"}},
        CompositeCase{"SequenceWaitsOnRunningChild", "Sequence", {1, 0, 1}, BtStatus::Running, {"a", "b"}},
        CompositeCase{"EmptySequenceSucceeds", "Sequence", {}, BtStatus::Success, {}},
        CompositeCase{"SelectorStopsAtSuccess", "Selector", {2, 1, 1}, BtStatus::Success, {"a", "b"}},
        CompositeCase{"SelectorAllFail", "Selector", {2, 2, 2}, BtStatus::Failure, {"a", "b", "c"}},
        CompositeCase{"SelectorWaitsOnRunningChild", "Selector", {2, 0, 1}, BtStatus::Running, {"a", "b"}},
        CompositeCase{"EmptySelectorFails", "Selector", {}, BtStatus::Failure, {}}),
    [](const ::testing::TestParamInfo<CompositeCase>& info) { return std::string(info.param.name); });

// b's answer is bound to a variable so that it can change between ticks. b ticks three times but
// starts once, and c starts in the very tick in which b succeeds.
TEST_F(BtFixture, ARunningChildIsResumedWithoutRerunningItsFinishedSiblings) {
    Load(Tree(Node("Sequence", {Step("a", 1), R"({"$type": "Test.Step", "name": "b", "answer": {"$var": "bAnswer"}})",
                                Step("c", 1)}),
              R"("variables": [{"name": "bAnswer", "type": "int", "value": 0}])"));
    Journal().clear();
    EXPECT_EQ(tree.Tick(0.1f), BtStatus::Running);
    EXPECT_EQ(tree.Tick(0.1f), BtStatus::Running);
    tree.Blackboard().Set("bAnswer", 1);
    EXPECT_EQ(tree.Tick(0.1f), BtStatus::Success);
    const std::vector<std::string> expected = {"a:start", "a:tick", "b:start", "b:tick", "b:tick",
                                               "b:tick",  "c:start", "c:tick"};
    EXPECT_EQ(Journal(), expected);
}

struct InverterCase {
    const char* name;
    int answer;
    BtStatus expected;
};

class InverterTest : public BtFixture, public ::testing::WithParamInterface<InverterCase> {};

TEST_P(InverterTest, SwapsSuccessAndFailure) {
    Load(Tree(Node("Inverter", {Step("a", GetParam().answer)})));
    EXPECT_EQ(tree.Tick(0.1f), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Decorators, InverterTest,
                         ::testing::Values(InverterCase{"SuccessBecomesFailure", 1, BtStatus::Failure},
                                           InverterCase{"FailureBecomesSuccess", 2, BtStatus::Success},
                                           InverterCase{"RunningStaysRunning", 0, BtStatus::Running}),
                         [](const ::testing::TestParamInfo<InverterCase>& info) { return std::string(info.param.name); });

TEST_F(BtFixture, RepeatRunsItsChildCountTimesOnePerTick) {
    // The count belongs to the Repeat node; the second "repeat" is the asset's own, switched off
    // so that the tree stops when its root finishes.
    Load(Tree(Node("Repeat", {Step("a", 1)}, R"("count": 3)"), R"("repeat": false)"));
    EXPECT_EQ(tree.Tick(0.1f), BtStatus::Running);
    EXPECT_EQ(tree.Tick(0.1f), BtStatus::Running);
    EXPECT_EQ(tree.Tick(0.1f), BtStatus::Success);
    EXPECT_EQ(std::count(Journal().begin(), Journal().end(), "a:start"), 3);
    EXPECT_EQ(tree.State(), Engine::BtTreeState::Stopped);  // the asset does not repeat
}

// Without stopOnFailure a failed run counts like any other, and the node ends in success after two
// of them. With it, the first failure ends the node at once, four runs short of its count.
TEST_F(BtFixture, RepeatCountsFailedRunsUnlessToldToStop) {
    Load(Tree(Node("Repeat", {Step("a", 2)}, R"("count": 2)")));
    EXPECT_EQ(tree.Tick(0.1f), BtStatus::Running);
    EXPECT_EQ(tree.Tick(0.1f), BtStatus::Success);

    Load(Tree(Node("Repeat", {Step("a", 2)}, R"("count": 5, "stopOnFailure": true)")));
    EXPECT_EQ(tree.Tick(0.1f), BtStatus::Failure);
}

TEST_F(BtFixture, RepeatWithoutCountNeverFinishes) {
    Load(Tree(Node("Repeat", {Step("a", 1)})));
    for (int i = 0; i < 50; ++i) ASSERT_EQ(tree.Tick(0.1f), BtStatus::Running);
    EXPECT_EQ(std::count(Journal().begin(), Journal().end(), "a:start"), 50);
}

TEST_F(BtFixture, ConditionReadsItsBoundVariable) {
    Load(Tree(Node("Sequence", {R"({"$type": "Engine.BT.CheckBool", "variable": {"$var": "seen"}})", Step("a", 1)}),
              R"("variables": [{"name": "seen", "type": "bool", "value": false}])"));
    Journal().clear();
    // With seen false the sequence fails at its first child, so step a is not even started.
    EXPECT_EQ(tree.Tick(0.1f), BtStatus::Failure);
    EXPECT_TRUE(Journal().empty());
    tree.Blackboard().Set("seen", true);
    EXPECT_EQ(tree.Tick(0.1f), BtStatus::Success);
}

TEST_F(BtFixture, SetBoolWritesTheVariableItIsBoundTo) {
    Load(Tree(R"({"$type": "Engine.BT.SetBool", "variable": {"$var": "l_wasSearchDone"}, "value": true})",
              R"("variables": [{"name": "l_wasSearchDone", "type": "bool"}])"));
    // Declared without a value, the bool starts false; this has to hold first, or the check after
    // the tick would prove nothing.
    ASSERT_FALSE(*tree.Blackboard().Get<bool>("l_wasSearchDone"));
    EXPECT_EQ(tree.Tick(0.1f), BtStatus::Success);
    EXPECT_TRUE(*tree.Blackboard().Get<bool>("l_wasSearchDone"));
}

}  // namespace BehaviourTreeNodesTestsLocal
}  // namespace BtTests
