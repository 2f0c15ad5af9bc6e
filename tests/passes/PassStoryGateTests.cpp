/*
 * Checks that a pass gate listens to one story session at a time and tells whether a named task
 * has been reached in it. Follow gives the gate a session and a callback, which then runs on that
 * session's Reach and built events; Unfollow and Reset take the session away. A counter changed by
 * the callback shows which events got through.
 */
#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>
#include <vector>

#include "passes/PassStoryGate.h"
#include "tests/passes/PassesTestSupport.h"

namespace PassStoryGateTestsLocal {

using PassesTests::Story;
using Tundralis::PassStoryGate;

// The returned function holds a reference to the caller's string and hands that same reference
// out, so the string must outlive every call of it.
std::function<const std::string&()> GateOf(const std::string& gate) {
    return [&gate]() -> const std::string& { return gate; };
}

TEST(PassStoryGate, ANewSessionReplacesTheFollowedOne) {
    Story first;
    Story second;
    PassStoryGate gate;
    int calls = 0;
    gate.Follow(&first, [&calls] { ++calls; });
    first.Reach("a");
    EXPECT_EQ(calls, 1);

    gate.Follow(&second, [&calls] { calls += 10; });
    first.Reach("b");
    first.built.Raise();
    EXPECT_EQ(calls, 1);
    // Reach and the built event each add 10 to the 1 already counted, which gives 21.
    second.Reach("a");
    second.built.Raise();
    EXPECT_EQ(calls, 21);
}

TEST(PassStoryGate, OnlyTheFollowedSessionIsLetGo) {
    Story followed;
    Story other;
    const std::string gateTask = "gate";
    PassStoryGate gate;
    int calls = 0;
    gate.Follow(&followed, [&calls] { ++calls; });
    followed.Reach("gate");

    gate.Unfollow(&other);
    gate.Unfollow(nullptr);
    followed.built.Raise();
    EXPECT_EQ(calls, 2);
    EXPECT_TRUE(gate.IsReached(GateOf(gateTask)));

    gate.Unfollow(&followed);
    followed.Reach("later");
    EXPECT_EQ(calls, 2);
    EXPECT_FALSE(gate.IsReached(GateOf(gateTask)));
}

TEST(PassStoryGate, TheGateIsTheLatestTaskOrACompletedOne) {
    struct Case {
        const char* name;
        std::string gate;
        std::string latest;
        std::set<std::string> completed;
        bool reached;
    };
    const std::vector<Case> cases = {
        {"latest is the gate", "gate", "gate", {}, true},
        {"gate completed earlier", "gate", "later", {"gate"}, true},
        {"gate still ahead", "gate", "earlier", {"first"}, false},
        {"no gate task named", "", "", {""}, false},
    };
    for (const Case& c : cases) {
        Story story;
        story.latest = c.latest;
        story.completed = c.completed;
        PassStoryGate gate;
        gate.Follow(&story, [] {});
        EXPECT_EQ(gate.IsReached(GateOf(c.gate)), c.reached) << c.name;
    }
}

TEST(PassStoryGate, NothingIsReachedWithoutASessionOrAGate) {
    Story story;
    story.latest = "gate";
    const std::string gateTask = "gate";
    PassStoryGate gate;
    EXPECT_FALSE(gate.IsReached(GateOf(gateTask)));

    gate.Follow(&story, [] {});
    // An empty gate function gives false even though the session has reached the task, as the next
    // line shows.
    EXPECT_FALSE(gate.IsReached(nullptr));
    EXPECT_TRUE(gate.IsReached(GateOf(gateTask)));

    gate.Reset();
    EXPECT_FALSE(gate.IsReached(GateOf(gateTask)));
}

}  // namespace PassStoryGateTestsLocal
