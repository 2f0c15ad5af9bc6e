/*
 * Feeds finger events into the static Touches list and checks what each simulated frame then
 * shows. Begin, Move, End and Cancel only queue events; a step of the test host turns them into
 * the list that Count and Get read. That gives the tests their order: feed, StepFrames, then look.
 * An ended or canceled finger is listed for one more frame and is then gone. The tests also cover
 * finger order, tap counting and the multi-touch switch, which filters the list.
 */
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/input/Touches.h"
#include "tests/support/TestHost.h"

namespace TouchesTestsLocal {

using Engine::TouchPhase;
using Engine::Touches;

// The switch has no default label, so a compiler that warns about unhandled enumerators can point
// out a new phase; a value outside the enum falls through to "?".
const char* PhaseName(TouchPhase phase) {
    switch (phase) {
        case TouchPhase::Began: return "Began";
        case TouchPhase::Moved: return "Moved";
        case TouchPhase::Stationary: return "Stationary";
        case TouchPhase::Ended: return "Ended";
        case TouchPhase::Canceled: return "Canceled";
    }
    return "?";
}

// One finger as a frame shows it; "none" when the finger is not listed.
std::string Describe(int fingerId) {
    for (int i = 0; i < Touches::Count(); ++i) {
        const Engine::Touch& touch = Touches::Get(i);
        if (touch.fingerId != fingerId) continue;
        // The casts cut fractions toward zero, so 1.9 would print as 1. The expected texts
        // therefore feed whole numbers only.
        return std::string(PhaseName(touch.phase)) + " (" + std::to_string(int(touch.position.x)) + "," +
               std::to_string(int(touch.position.y)) + ") d(" + std::to_string(int(touch.deltaPosition.x)) + "," +
               std::to_string(int(touch.deltaPosition.y)) + ")";
    }
    return "none";
}

// Touches is static and outlives a test, so TearDown clears it; a finger left down would otherwise
// still be listed in the next test.
class TouchInputTest : public ::testing::Test {
protected:
    // The test host's frame services already feed touches into the frame.
    void TearDown() override { Touches::Reset(); }

    Tests::TestHost host;
};

// One scripted sequence for finger 1. Index i of both lists is the same frame, so they must have
// equal length.
struct PhaseCase {
    const char* name;
    // What is fed before each frame, and what finger 1 reads in that frame.
    std::vector<std::function<void()>> feeds;
    std::vector<std::string> expected;
};

TEST_F(TouchInputTest, PhaseSequencesOverFrames) {
    // Fills a frame without input, which is how Stationary and the removal after Ended are
    // reached.
    const auto nothing = [] {};
    const std::vector<PhaseCase> cases = {
        {"hold, move, lift",
         {[] { Touches::Begin(1, {10, 20}); }, nothing, [] { Touches::Move(1, {15, 22}); }, nothing,
          [] { Touches::End(1); }, nothing},
         {"Began (10,20) d(0,0)", "Stationary (10,20) d(0,0)", "Moved (15,22) d(5,2)", "Stationary (15,22) d(0,0)",
          "Ended (15,22) d(0,0)", "none"}},
        {"tap within one frame still shows both ends",
         {[] {
              // Both events arrive before the first step, yet Began and Ended take a frame each. A
              // reader that looks once per frame would miss the tap if they were merged.
              Touches::Begin(1, {5, 5});
              Touches::End(1);
          },
          nothing, nothing},
         {"Began (5,5) d(0,0)", "Ended (5,5) d(0,0)", "none"}},
        {"moves between frames add up; a lift with them keeps the movement",
         {[] { Touches::Begin(1, {0, 0}); },
          [] {
              // The delta is measured from the position last shown, not from the last call: (0,0)
              // to (3,4) gives d(3,4), where the second Move alone would give d(0,4).
              Touches::Move(1, {3, 0});
              Touches::Move(1, {3, 4});
          },
          [] {
              // The lift takes the pending move with it: from (3,4) to (10,10) reads Ended with
              // d(7,6), and no separate Moved frame is shown.
              Touches::Move(1, {10, 10});
              Touches::End(1);
          },
          nothing},
         {"Began (0,0) d(0,0)", "Moved (3,4) d(3,4)", "Ended (10,10) d(7,6)", "none"}},
        {"a move in the frame of the touch waits for the next frame",
         {[] {
              Touches::Begin(1, {0, 0});
              Touches::Move(1, {8, 0});
          },
          nothing, nothing},
         {"Began (0,0) d(0,0)", "Moved (8,0) d(8,0)", "Stationary (8,0) d(0,0)"}},
        {"a move to the same place is no move",
         {[] { Touches::Begin(1, {4, 4}); }, [] { Touches::Move(1, {4, 4}); }},
         {"Began (4,4) d(0,0)", "Stationary (4,4) d(0,0)"}},
        {"cancel",
         {[] { Touches::Begin(1, {1, 1}); }, [] { Touches::Cancel(1); }, [] { Touches::Move(1, {9, 9}); }},
         {"Began (1,1) d(0,0)", "Canceled (1,1) d(0,0)", "none"}},
        {"the same finger again right after a lift",
         {[] { Touches::Begin(1, {1, 1}); }, nothing,
          [] {
              // The new touch has to wait a frame, since one finger id can show only one phase at
              // a time. It starts with d(0,0), so the jump from (1,1) to (200,200) is not reported
              // as movement.
              Touches::End(1);
              Touches::Begin(1, {200, 200});
          },
          nothing},
         {"Began (1,1) d(0,0)", "Stationary (1,1) d(0,0)", "Ended (1,1) d(0,0)", "Began (200,200) d(0,0)"}},
        {"events of unknown or lifted fingers are dropped",
         {[] {
              // Finger 1 is not down yet, so both events vanish. The later Begin at (50,50) is
              // dropped too, because the finger is already held at (2,2).
              Touches::Move(1, {3, 3});
              Touches::End(1);
          },
          [] { Touches::Begin(1, {2, 2}); }, [] { Touches::Begin(1, {50, 50}); }},
         {"none", "Began (2,2) d(0,0)", "Stationary (2,2) d(0,0)"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // TearDown runs only once after the whole loop, so each case clears the fingers left by
        // the one before.
        Touches::Reset();
        // Stops before the loop below could index past the end of expected.
        ASSERT_EQ(c.feeds.size(), c.expected.size());
        for (size_t frame = 0; frame < c.feeds.size(); ++frame) {
            c.feeds[frame]();
            host.StepFrames(1);
            EXPECT_EQ(Describe(1), c.expected[frame]) << "frame " << frame;
        }
    }
}

TEST_F(TouchInputTest, FedEventsWaitForTheNextFrame) {
    Touches::Begin(1, {10, 10});
    EXPECT_EQ(Touches::Count(), 0);
    host.StepFrames(1);
    EXPECT_EQ(Touches::Count(), 1);
    Touches::End(1);
    // The End above is still queued, so the current frame goes on showing Began.
    EXPECT_EQ(Touches::Get(0).phase, TouchPhase::Began);
}

TEST_F(TouchInputTest, ComponentsReadTheTouchesOfTheirFrame) {
    struct Reader : Engine::Component {
        std::vector<int> counts;
        void Update() override { counts.push_back(Touches::Count()); }
    };
    auto* reader = Engine::GameObject::Create("Reader")->AddComponent<Reader>();
    host.StepFrames(1);
    Touches::Begin(3, {1, 1});
    host.StepFrames(1);
    Touches::End(3);
    host.StepFrames(2);
    // One entry per Update: nothing yet, finger 3 began, finger 3 ended but still listed, finger 3
    // gone.
    EXPECT_EQ(reader->counts, (std::vector<int>{0, 1, 1, 0}));
}

TEST_F(TouchInputTest, SeveralFingersInTheOrderTheyTouched) {
    Touches::Begin(7, {1, 1});
    Touches::Begin(2, {2, 2});
    host.StepFrames(1);
    Touches::Begin(5, {3, 3});
    // Finger 7 is lifted after 5 was put down, but it keeps its first place for the frame that
    // shows Ended.
    Touches::End(7);
    host.StepFrames(1);
    ASSERT_EQ(Touches::Count(), 3);
    EXPECT_EQ(Touches::Get(0).fingerId, 7);
    EXPECT_EQ(Touches::Get(0).phase, TouchPhase::Ended);
    EXPECT_EQ(Touches::Get(1).fingerId, 2);
    EXPECT_EQ(Touches::Get(1).phase, TouchPhase::Stationary);
    EXPECT_EQ(Touches::Get(2).fingerId, 5);
    EXPECT_EQ(Touches::Get(2).phase, TouchPhase::Began);
    // Removing finger 7 moves the others down one index, so only the finger id identifies a touch
    // across frames.
    host.StepFrames(1);
    ASSERT_EQ(Touches::Count(), 2);
    EXPECT_EQ(Touches::Get(0).fingerId, 2);
    EXPECT_EQ(Touches::Get(1).fingerId, 5);
    EXPECT_THROW(Touches::Get(2), std::out_of_range);
    EXPECT_THROW(Touches::Get(-1), std::out_of_range);
}

TEST_F(TouchInputTest, MultiTouchOffKeepsOnlyTheFirstFinger) {
    Engine::Time::SetMultiTouchEnabled(false);
    Touches::Begin(1, {10, 10});
    Touches::Begin(2, {20, 20});
    host.StepFrames(1);
    ASSERT_EQ(Touches::Count(), 1);
    EXPECT_EQ(Touches::Get(0).fingerId, 1);

    // The second finger is ignored for its whole life, even after the first lifts.
    Touches::Move(2, {25, 25});
    Touches::End(1);
    host.StepFrames(1);
    ASSERT_EQ(Touches::Count(), 1);
    EXPECT_EQ(Touches::Get(0).fingerId, 1);
    EXPECT_EQ(Touches::Get(0).phase, TouchPhase::Ended);
    Touches::Move(2, {30, 30});
    host.StepFrames(1);
    EXPECT_EQ(Touches::Count(), 0);

    // A new finger in the frame the first one lifts takes over the frame after.
    Touches::Begin(3, {1, 1});
    host.StepFrames(1);
    Touches::End(3);
    // Finger 3 is already lifted in the queue, so finger 4 is accepted, although its Began has to
    // wait until 3 has left the list.
    Touches::Begin(4, {2, 2});
    host.StepFrames(1);
    EXPECT_EQ(Describe(3), "Ended (1,1) d(0,0)");
    EXPECT_EQ(Touches::Count(), 1);
    host.StepFrames(1);
    EXPECT_EQ(Describe(4), "Began (2,2) d(0,0)");
}

TEST_F(TouchInputTest, SwitchingMultiTouchOffHidesAllButTheFirst) {
    Touches::Begin(1, {10, 10});
    Touches::Begin(2, {20, 20});
    host.StepFrames(1);
    ASSERT_EQ(Touches::Count(), 2);
    Engine::Time::SetMultiTouchEnabled(false);
    // The switch acts on the current list at once, without a frame step. The second finger is only
    // hidden, as it is back when the switch is turned on again below.
    EXPECT_EQ(Touches::Count(), 1);
    EXPECT_EQ(Touches::Get(0).fingerId, 1);
    EXPECT_THROW(Touches::Get(1), std::out_of_range);
    Engine::Time::SetMultiTouchEnabled(true);
    EXPECT_EQ(Touches::Count(), 2);
}

TEST_F(TouchInputTest, QuickTapsAtOnePlaceCountUp) {
    // Does one full tap and returns the count read in its Began frame, while the finger is surely
    // at index 0.
    const auto tap = [this](glm::vec2 position) {
        Touches::Begin(1, position);
        host.StepFrames(1);
        const int count = Touches::Get(0).tapCount;
        Touches::End(1);
        host.StepFrames(2);  // Ended, then gone
        return count;
    };
    EXPECT_EQ(tap({100, 100}), 1);
    // About 11 units from the last tap, which is still near enough to continue the series.
    EXPECT_EQ(tap({110, 95}), 2);
    EXPECT_EQ(tap({100, 100}), 3);
    EXPECT_EQ(tap({400, 100}), 1);  // too far from the last tap
    host.StepFrames(60, 1.0f / 60.0f);  // 1 s later
    // The place is the same as for the tap before, so the pause alone restarts the count.
    EXPECT_EQ(tap({400, 100}), 1);
}

}  // namespace TouchesTestsLocal
