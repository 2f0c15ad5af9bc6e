/*
 * Checks how a tree runs over time: pauses, stops, waits, its clock, events and their flags,
 * restarts, and the errors a bad document gives. Time moves only by the delta handed to Tick, so
 * the end of a wait follows from the sum of the deltas. The last tests load one document through
 * two registries, one whose step type can be copied and one whose step type cannot, and drive both
 * trees with the same script; their traces must match. All steps write to one shared journal, so
 * it is read before another tree ticks.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

#include "bt_fixture.h"

namespace BtTests {
namespace BehaviourTreeRuntimeTestsLocal {

using Engine::BtStatus;

const std::string WaitOneSecond =
    Tree(Node("Sequence", {R"({"$type": "Engine.BT.Wait", "seconds": 1.0})", Step("after", 1)}), R"("repeat": false)");

// The wait starts at clock 0.1 and the pause comes at 0.7. The 5 seconds ticked while paused must
// not count, so the 0.5 after Enable brings the clock to 1.2, which is 1.1 after the start and
// ends the wait. Had the pause lost the running node, the wait would start again and answer
// running.
TEST_F(BtFixture, PauseKeepsTheRunningNodeAndTheClock) {
    Load(WaitOneSecond);
    EXPECT_EQ(tree.Tick(0.1f), BtStatus::Running);  // the wait starts here
    EXPECT_EQ(tree.Tick(0.6f), BtStatus::Running);
    tree.Disable(Engine::BtDisableMode::Pause);
    EXPECT_EQ(tree.State(), Engine::BtTreeState::Paused);
    tree.Tick(5.0f);  // a paused tree's clock stands still
    EXPECT_FLOAT_EQ(tree.Clock(), 0.7f);
    tree.Enable();
    EXPECT_EQ(tree.Tick(0.5f), BtStatus::Success);
}

// Enable after a stop begins with a again, though a had already succeeded; after a pause the tree
// would go on with b.
TEST_F(BtFixture, StopAbortsTheRunningNodesAndStartsOverOnEnable) {
    Load(Tree(Node("Sequence", {Step("a", 1), Step("b", 0)})));
    tree.Tick(0.1f);
    tree.Disable(Engine::BtDisableMode::Stop);
    EXPECT_EQ(tree.State(), Engine::BtTreeState::Stopped);
    EXPECT_FLOAT_EQ(tree.Clock(), 0.0f);
    tree.Enable();
    tree.Tick(0.1f);
    const std::vector<std::string> expected = {"a:awake", "b:awake", "a:start", "a:tick", "b:start", "b:tick",
                                               "b:reset", "a:start", "a:tick",  "b:start", "b:tick"};
    EXPECT_EQ(Journal(), expected);  // awake once; only the running step is reset
}

// After the stop the clock is back at 0, so the wait starts anew at 0.5 and ends at 1.5. If its
// old progress of 0.6 were kept, the first tick of 0.5 would already end it.
TEST_F(BtFixture, StoppedWaitRestartsFromZero) {
    Load(WaitOneSecond);
    tree.Tick(0.1f);
    tree.Tick(0.6f);
    tree.Disable(Engine::BtDisableMode::Stop);
    tree.Enable();
    EXPECT_EQ(tree.Tick(0.5f), BtStatus::Running);  // started again
    EXPECT_EQ(tree.Tick(0.5f), BtStatus::Running);
    EXPECT_EQ(tree.Tick(0.5f), BtStatus::Success);
}

// A decorator that notes each tick and answers as its child does.
class Relay : public Engine::BtNode {
public:
    ENGINE_CLASS(Relay, Engine::BtNode)
    int MaxChildren() const override { return 1; }

protected:
    // front() needs a child to be there: MaxChildren sets only an upper bound, and the document
    // below gives the relay one. The line is noted before the child is ticked, so it counts the
    // relay's ticks whatever the child answers.
    BtStatus OnTick(Engine::BtContext& context) override {
        Journal().push_back("relay:tick");
        return _children.front()->Tick(context);
    }
};

// While a wait under parents that only pass running on runs, the tree answers
// running without ticking them; the wait's end, its seconds read anew, a
// stop and a parent that does work of its own each tick are all seen.
TEST_F(BtFixture, AWaitUnderPassingParentsEndsWhenItsTickWould) {
    types.Register<Relay>("Test.Relay");
    const std::string wait = R"({"$type": "Engine.BT.Wait", "seconds": {"$var": "pause"}})";
    const std::string head = R"("repeat": false, "variables": [{"name": "pause", "type": "float", "value": 1.0}])";
    struct Case {
        const char* name;
        std::string root;
        std::size_t noted;  // journal lines while it waits
    };
    // In the first case the step after the wait fails on purpose: stopOnFailure passes the failure
    // on, the inverter turns it into success, and the sequence and selector hand that up. Without
    // stopOnFailure a count of 1 would end in success, which the inverter would make a failure.
    const Case cases[] = {
        {"under a selector, a sequence, an inverter and a repeat",
         Node("Selector", {Node("Sequence", {Node("Inverter", {Node("Repeat", {Node("Sequence", {wait, Step("after", 2)})},
                                                                    R"("count": 1, "stopOnFailure": true)")})})}),
         0u},
        {"under a parent of its own", Node("Sequence", {R"({"$type": "Test.Relay", "children": [)" + wait + "]}",
                                                        Step("after", 1)}),
         3u},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Load(Tree(c.root, head));
        Journal().clear();
        EXPECT_EQ(tree.Tick(0.1f), BtStatus::Running);  // the wait starts at 0.1
        EXPECT_EQ(tree.Tick(0.5f), BtStatus::Running);
        // The clock stands at 1.05, which is 0.95 into a wait of 1.0. By now the relay has noted
        // three ticks, while the other case has noted none, as its only step lies behind the wait.
        EXPECT_EQ(tree.Tick(0.45f), BtStatus::Running);
        EXPECT_EQ(Journal().size(), c.noted) << "a relay is ticked each time";
        // The wait reads its bound seconds again while it runs, so the new value counts for the
        // wait already under way.
        tree.Blackboard().Set("pause", 0.5f);
        EXPECT_EQ(tree.Tick(0.05f), BtStatus::Success) << "the shortened wait is over";
        EXPECT_EQ(Journal().back(), "after:tick");

        // Loading again brings pause back to its authored 1.0; with the 0.5 set above, the second
        // tick after the stop would already succeed. From the new start at 0.5 the ticks reach 0.5
        // and then 1.1 of the wait.
        Load(Tree(c.root, head));
        tree.Tick(0.1f);
        tree.Tick(0.6f);
        tree.Disable(Engine::BtDisableMode::Stop);
        tree.Enable();
        EXPECT_EQ(tree.Tick(0.5f), BtStatus::Running) << "started again at 0.5";
        EXPECT_EQ(tree.Tick(0.5f), BtStatus::Running);
        EXPECT_EQ(tree.Tick(0.6f), BtStatus::Success);
    }
}

// The variable holds the running total, 0.25 + 0.5, not the last delta, and a new load starts the
// total from 0 again.
TEST_F(BtFixture, TheClockIsWrittenToTheVariableTheAssetNames) {
    Load(Tree(Step("a", 0), R"("clockVariable": "l_time", "variables": [{"name": "l_time", "type": "float"}])"));
    tree.Tick(0.25f);
    tree.Tick(0.5f);
    EXPECT_FLOAT_EQ(*tree.Blackboard().Get<float>("l_time"), 0.75f);

    Load(Tree(Step("a", 0), R"("clockVariable": "undeclared")"));  // declared for the asset when left out
    tree.Tick(0.5f);
    EXPECT_FLOAT_EQ(*tree.Blackboard().Get<float>("undeclared"), 0.5f);
}

TEST_F(BtFixture, EventsRunTheirHandlersAtOnceInOrder) {
    Load(Tree(Node("Sequence", {R"({"$type": "Engine.BT.SendEvent", "event": "Howl"})", Step("after", 1)})));
    std::vector<std::string> seen;
    // The journal's size is taken when the handler runs: 0 means that no step had started yet, so
    // the handler ran inside the send and not after the tick.
    tree.On("Howl", [&seen] { seen.push_back("first:" + std::to_string(Journal().size())); });
    tree.On("Howl", [&seen] { seen.push_back("second"); });
    tree.On("Other", [&seen] { seen.push_back("other"); });
    Journal().clear();

    tree.Tick(0.1f);
    // Both ran inside the tick, before the step after the event.
    EXPECT_EQ(seen, (std::vector<std::string>{"first:0", "second"}));
    EXPECT_EQ(Journal().front(), "after:start");
    EXPECT_EQ(tree.SendEvent("Other"), 1u);
    EXPECT_EQ(tree.SendEvent("Nobody"), 0u);
    EXPECT_EQ(seen.back(), "other");
}

// The sending node finds its event's handlers and flag once, and again after
// a handler for a new event name is added or another asset is loaded.
TEST_F(BtFixture, ASendingNodeReachesHandlersAddedAndFlagsLoadedAfterItFirstSent) {
    const std::string howl = R"({"$type": "Engine.BT.SendEvent", "event": "Howl"})";
    Load(Tree(Node("Sequence", {howl, Step("after", 1)})));
    // Assets repeat unless told otherwise and this sequence ends within one tick, so each tick
    // runs it afresh and sends Howl once more. This first send finds no handler.
    tree.Tick(0.1f);
    int heard = 0;
    tree.On("Howl", [&heard] { ++heard; });
    tree.Tick(0.1f);
    EXPECT_EQ(heard, 1) << "a handler added after the first send";
    // Adding 10 lets the sum tell who ran: 1 after the first handler alone, 12 after both, and 23
    // after both ran again following the reload.
    tree.On("Howl", [&heard] { heard += 10; });
    tree.Tick(0.1f);
    EXPECT_EQ(heard, 12) << "a second handler of the same event";
    Load(Tree(Node("Sequence", {howl, Step("after", 1)}),
              R"("eventFlags": {"Howl": "l_heard"}, "variables": [{"name": "l_heard", "type": "bool"}])"));
    tree.Tick(0.1f);
    EXPECT_TRUE(*tree.Blackboard().Get<bool>("l_heard")) << "the flag of the asset loaded since";
    EXPECT_EQ(heard, 23) << "the handlers stay with the tree";
}

// An event sent between two ticks is still there for the nodes of the next one.
TEST_F(BtFixture, AnEventFlagSetsItsBoolUntilTheTreeClearsIt) {
    // The tree uses the flag up itself: check it, clear it, then answer. One event therefore gives
    // one answer however many ticks follow.
    Load(Tree(Node("Sequence", {R"({"$type": "Engine.BT.CheckBool", "variable": {"$var": "l_heard"}})",
                                R"({"$type": "Engine.BT.SetBool", "variable": {"$var": "l_heard"}, "value": false})",
                                Step("answer", 1)}),
              R"("eventFlags": {"Howl": "l_heard"}, "variables": [{"name": "l_heard", "type": "bool"}])"));
    int handled = 0;
    tree.On("Howl", [&handled] { ++handled; });
    tree.Tick(0.1f);
    EXPECT_EQ(std::count(Journal().begin(), Journal().end(), "answer:tick"), 0) << "no event yet";

    EXPECT_EQ(tree.SendEvent("Howl"), 1u) << "the flag is no handler; the handler still runs";
    EXPECT_EQ(handled, 1);
    EXPECT_TRUE(*tree.Blackboard().Get<bool>("l_heard"));
    tree.SendEvent("Other");
    tree.Tick(0.1f);
    EXPECT_EQ(std::count(Journal().begin(), Journal().end(), "answer:tick"), 1);
    EXPECT_FALSE(*tree.Blackboard().Get<bool>("l_heard"));
    tree.Tick(0.1f);
    EXPECT_EQ(std::count(Journal().begin(), Journal().end(), "answer:tick"), 1) << "answered once per event";

    // A new life starts from the authored value, and a reload forgets the flags.
    tree.SendEvent("Howl");
    // l_heard was authored without a value, so a reset makes it false even with an event not yet
    // answered.
    tree.Blackboard().ResetToAuthored();
    EXPECT_FALSE(*tree.Blackboard().Get<bool>("l_heard"));
    // The new document still declares l_heard but maps no event to it, so a true value here could
    // come only from the old map.
    Load(Tree(Step("a", 0), R"("variables": [{"name": "l_heard", "type": "bool"}])"));
    tree.SendEvent("Howl");
    EXPECT_FALSE(*tree.Blackboard().Get<bool>("l_heard"));
}

TEST_F(BtFixture, AFinishedRootStartsAgainWhenTheAssetRepeats) {
    Load(Tree(Step("a", 1)));
    tree.Tick(0.1f);
    tree.Tick(0.1f);
    // The state is still running although each tick ended in success, as a repeating asset has its
    // root start over on the next tick.
    EXPECT_EQ(tree.State(), Engine::BtTreeState::Running);
    EXPECT_EQ(std::count(Journal().begin(), Journal().end(), "a:start"), 2);
}

struct BadTreeCase {
    const char* name;
    std::string text;
    const char* reason;  // part of the one logged error
};

class BadTreeTest : public BtFixture, public ::testing::WithParamInterface<BadTreeCase> {};

// A good tree with a variable is loaded first, so that the empty tree and blackboard afterwards
// show that a failed load drops what was there. That tree is not enabled, so its step notes
// nothing, and Enable on the empty tree leaves it stopped.
TEST_P(BadTreeTest, LogsOneErrorAndLeavesAnEmptyTree) {
    ASSERT_TRUE(tree.Load(Tree(Step("old", 0), R"("variables": [{"name": "old", "type": "int"}])"), "old.json", types));
    ASSERT_FALSE(tree.Load(GetParam().text, "wolf.json", types));

    EXPECT_EQ(log.Count(Engine::LogLevel::Error), 1u);
    EXPECT_TRUE(log.ContainsSubstring(Engine::LogLevel::Error, "Behaviour tree 'wolf.json'"));
    EXPECT_TRUE(log.ContainsSubstring(Engine::LogLevel::Error, GetParam().reason))
        << (log.Entries().empty() ? "" : log.Entries()[0].message);
    EXPECT_TRUE(tree.IsEmpty());
    EXPECT_EQ(tree.Blackboard().Count(), 0u);
    tree.Enable();
    tree.Tick(0.1f);
    EXPECT_EQ(tree.State(), Engine::BtTreeState::Stopped);
    EXPECT_TRUE(Journal().empty());
}

// Wraps a leaf in depth inverters from the inside out and makes a document of it only at the end.
// Nested(80) is 81 levels deep with its leaf, past the limit of 64.
std::string Nested(int depth) {
    std::string text = Step("leaf", 1);
    for (int i = 0; i < depth; ++i) text = Node("Inverter", {text});
    return Tree(text);
}

// The test allows just one logged error per row. A clock variable declared with another type is an
// error, though one left undeclared is added for the asset; an event flag gets no such help, and
// an undeclared name is refused. Where the reason starts with "node root", the path to the node is
// checked too.
INSTANTIATE_TEST_SUITE_P(
    Content, BadTreeTest,
    ::testing::Values(
        BadTreeCase{"NotJson", "{\"root\": ", "syntax error"},
        BadTreeCase{"NotAnObject", "[1, 2]", "the document is not an object"},
        BadTreeCase{"NoRoot", "{}", "there is no \"root\" node"},
        BadTreeCase{"UnknownTaskClass", Tree(Node("Sequence", {R"({"$type": "Game.Fly"})"})),
                    "node root.children[0] (Game.Fly): unknown task class 'Game.Fly'"},
        BadTreeCase{"NodeWithoutType", Tree(R"({"name": "x"})"), "node root: has no \"$type\""},
        BadTreeCase{"UnknownVariableKind", Tree(Step("a", 1), R"("variables": [{"name": "v", "type": "quaternion"}])"),
                    "variable 'v' has unknown kind \"quaternion\""},
        BadTreeCase{"ValueOfAnotherKind", Tree(Step("a", 1), R"("variables": [{"name": "v", "type": "int", "value": "x"}])"),
                    "variable 'v' has a value that is no int"},
        BadTreeCase{"DuplicateVariable",
                    Tree(Step("a", 1), R"("variables": [{"name": "v", "type": "int"}, {"name": "v", "type": "bool"}])"),
                    "variable 'v' is declared twice"},
        BadTreeCase{"BindingToMissingVariable",
                    Tree(R"({"$type": "Engine.BT.Wait", "seconds": {"$var": "delay"}})"),
                    "node root (Engine.BT.Wait): field 'seconds' is bound to unknown variable 'delay'"},
        BadTreeCase{"BindingToVariableOfAnotherKind",
                    Tree(R"({"$type": "Engine.BT.Wait", "seconds": {"$var": "delay"}})",
                         R"("variables": [{"name": "delay", "type": "bool"}])"),
                    "field 'seconds' needs a float but variable 'delay' is a bool"},
        BadTreeCase{"FieldOfAnotherKind", Tree(R"({"$type": "Engine.BT.Wait", "seconds": "soon"})"),
                    "field 'seconds' is not a float"},
        BadTreeCase{"MissingRequiredField", Tree(R"({"$type": "Engine.BT.Wait"})"), "field 'seconds' is missing"},
        BadTreeCase{"DecoratorWithTwoChildren", Tree(Node("Inverter", {Step("a", 1), Step("b", 1)})),
                    "takes at most 1 children, has 2"},
        BadTreeCase{"NegativeRepeatCount", Tree(Node("Repeat", {Step("a", 1)}, R"("count": -2)")),
                    "field 'count' is negative"},
        BadTreeCase{"ClockVariableOfAnotherKind",
                    Tree(Step("a", 1), R"("clockVariable": "t", "variables": [{"name": "t", "type": "int"}])"),
                    "clock variable 't' is no float"},
        BadTreeCase{"EventFlagsNotAnObject", Tree(Step("a", 1), R"("eventFlags": ["Howl"])"),
                    "'eventFlags' is not an object"},
        BadTreeCase{"EventFlagWithoutEventName",
                    Tree(Step("a", 1), R"("eventFlags": {"": "v"}, "variables": [{"name": "v", "type": "bool"}])"),
                    "an event flag has no event name"},
        BadTreeCase{"EventFlagNotAName", Tree(Step("a", 1), R"("eventFlags": {"Howl": 3})"),
                    "event flag of \"Howl\" is not a variable name"},
        BadTreeCase{"EventFlagOfMissingVariable", Tree(Step("a", 1), R"("eventFlags": {"Howl": "heard"})"),
                    "event flag of \"Howl\" names no variable: \"heard\""},
        BadTreeCase{"EventFlagOfAnotherKind",
                    Tree(Step("a", 1), R"("eventFlags": {"Howl": "v"}, "variables": [{"name": "v", "type": "float"}])"),
                    "event flag of \"Howl\": variable 'v' is no bool"},
        BadTreeCase{"NestedTooDeep", Nested(80), "nodes nest deeper than 64 levels"}),
    [](const ::testing::TestParamInfo<BadTreeCase>& info) { return std::string(info.param.name); });

}  // namespace BehaviourTreeRuntimeTestsLocal
}  // namespace BtTests

namespace BtTests {
namespace BehaviourTreeCopyTestsLocal {

// The scripted step with a member no copy takes: a tree holding one is
// built from its document at every load.
class PinnedStep : public ScriptedStep {
public:
    ENGINE_CLASS(PinnedStep, ScriptedStep)

private:
    // A unique_ptr member deletes the implicit copy constructor, which is what makes this class
    // one that cannot be copied.
    std::unique_ptr<int> _pin;
};

// Waits, answers through a bound variable and hears an event by its flag.
const std::string Listening = Tree(
    Node("Selector",
         {Node("Sequence", {R"({"$type": "Engine.BT.CheckBool", "variable": {"$var": "l_heard"}})",
                            R"({"$type": "Engine.BT.SetBool", "variable": {"$var": "l_heard"}, "value": false})",
                            Step("heard", 1)}),
          Node("Sequence", {R"({"$type": "Engine.BT.Wait", "seconds": 0.25})",
                            R"({"$type": "Test.Step", "name": "answer", "answer": {"$var": "l_answer"}})",
                            R"({"$type": "Engine.BT.SetBool", "variable": {"$var": "l_done"}, "value": true})"})}),
    R"("clockVariable": "l_time", "eventFlags": {"Howl": "l_heard"},
       "variables": [{"name": "l_heard", "type": "bool"}, {"name": "l_answer", "type": "int", "value": 0},
                     {"name": "l_done", "type": "bool"}])");

// Puts the whole blackboard into one text, in the order of List and with parts such as
// "l_answer=0", so that two trees can be compared by one string.
std::string Variables(const Engine::BehaviourTree& tree) {
    std::string text;
    for (const Engine::BtVariableInfo& line : tree.Blackboard().List()) text += line.name + "=" + line.value + " ";
    return text;
}

// One tick of the script: its events and writes first, then the tick; what
// the nodes did, the answer and the variables after it.
std::string TickScripted(Engine::BehaviourTree& tree, int tick) {
    // The script depends on the tick number alone, so two trees given the same number get the same
    // input. Howl is sent at ticks 3, 10, 17 and so on; l_answer becomes 1 at 4, 14, 24 and 0 at
    // 9, 19, 29.
    if (tick % 7 == 3) tree.SendEvent("Howl");
    if (tick % 5 == 4) tree.Blackboard().Set<int>("l_answer", tick % 10 == 4 ? 1 : 0);
    // Drops what the other tree's steps left in the shared journal, so the text holds this tick
    // only.
    Journal().clear();
    const Engine::BtStatus status = tree.Tick(0.1f);
    std::string text = std::to_string(static_cast<int>(status)) + " ";
    for (const std::string& line : Journal()) text += line + " ";
    return text + Variables(tree);
}

// Registries where "Test.Step" is copied from the built tree, or built anew each load.
class BtCopies : public BtFixture {
protected:
    // PinnedStep takes the name "Test.Step" here, so the same document loads from either registry
    // and only the way its trees are made differs.
    BtCopies() {
        Engine::RegisterPlatformBtTypes(built);
        built.Register<PinnedStep>("Test.Step");
    }

    // What the copied tree did, tick by tick.
    std::string Lockstep(Engine::BehaviourTree& copied, Engine::BehaviourTree& fresh, int from, int to) {
        std::string trace;
        for (int tick = from; tick < to; ++tick) {
            // The copied tree's text is taken before the fresh one ticks, since both write to one
            // journal. The check is an EXPECT because ASSERT works only in functions that return
            // void.
            const std::string line = TickScripted(copied, tick);
            EXPECT_EQ(line, TickScripted(fresh, tick)) << "tick " << tick;
            trace += line + "\n";
        }
        return trace;
    }

    Engine::TypeRegistry built;
};

TEST_F(BtCopies, ACopiedTreeTicksAsOneBuiltFromItsDocumentAndSharesNothing) {
    Load(Listening);  // the first load builds what the next ones copy
    Engine::BehaviourTree fresh;
    ASSERT_TRUE(fresh.Load(Listening, "test.json", built));
    fresh.Enable();
    // Stops before tick 12 to leave both trees in the middle of the script. They go on from 12
    // further down, so the copy's run in between must leave no mark on them.
    Lockstep(tree, fresh, 0, 12);

    // A copy made while another runs half-way starts as built.
    Engine::BehaviourTree copy;
    ASSERT_TRUE(copy.Load(Listening, "test.json", types));
    Engine::BehaviourTree secondFresh;
    ASSERT_TRUE(secondFresh.Load(Listening, "test.json", built));
    EXPECT_EQ(Variables(copy), Variables(secondFresh));
    copy.Enable();
    secondFresh.Enable();
    const std::string before = Variables(tree);
    const std::string trace = Lockstep(copy, secondFresh, 0, 30);
    // The script reaches every branch: the event's flag, the bound answer, the wait.
    EXPECT_NE(trace.find("heard:tick"), std::string::npos) << trace;
    EXPECT_NE(trace.find("answer:tick"), std::string::npos) << trace;
    EXPECT_NE(trace.find("l_done=true"), std::string::npos) << trace;
    EXPECT_EQ(Variables(tree), before) << "the copy's ticks reach the first tree";
    Lockstep(tree, fresh, 12, 30);
    // The flag is set by the send itself, without a tick, so the variables can be compared right
    // away.
    copy.SendEvent("Howl");
    EXPECT_EQ(Variables(tree), Variables(fresh)) << "the copy's event flags reach the first tree";
}

// What the registry holds when a tree is read decides its nodes, though the
// document was read before.
TEST_F(BtCopies, ATypeRegisteredAnewIsWhatTheNextLoadMakes) {
    // Both loads come before the registry changes, so whatever was kept for copying is out of date
    // once the types are cleared.
    Load(Listening);
    Load(Listening);
    types.Clear();
    Engine::RegisterPlatformBtTypes(types);
    EXPECT_FALSE(tree.Load(Listening, "test.json", types)) << "the step is no longer registered";
    types.Register<PinnedStep>("Test.Step");
    Load(Listening);
    Engine::BehaviourTree fresh;
    ASSERT_TRUE(fresh.Load(Listening, "test.json", built));
    fresh.Enable();
    Lockstep(tree, fresh, 0, 20);
    // The root's second child is the waiting sequence, and that one's second child is the step
    // named answer. Its class shows that the load used the new registration.
    EXPECT_NE(dynamic_cast<PinnedStep*>(tree.Root()->Children()[1]->Children()[1].get()), nullptr);

    // Registering the same types again leaves what copies them usable.
    Engine::RegisterPlatformBtTypes(types);
    types.Register<PinnedStep>("Test.Step");
    Engine::BehaviourTree again;
    ASSERT_TRUE(again.Load(Listening, "test.json", types));
    again.Enable();
    Engine::BehaviourTree secondFresh;
    ASSERT_TRUE(secondFresh.Load(Listening, "test.json", built));
    secondFresh.Enable();
    Lockstep(again, secondFresh, 0, 20);
}

}  // namespace BehaviourTreeCopyTestsLocal
}  // namespace BtTests
