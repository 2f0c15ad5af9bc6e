/*
 * Exercises coroutine routines started on components by stepping a TestHost frame by frame, with
 * no real time passing. The coroutines at namespace scope write frame numbers, log lines or
 * counters through pointers into the test's locals, and the tests compare those after a known
 * number of steps. StartRoutine runs a body up to its first yield before it returns, so effects
 * show before any step, and later resumes come from the scheduler's pass in each frame. A
 * shared_ptr copied into a coroutine frame serves as a leak detector: its use count falls back to
 * 1 once the frames holding it are freed. The last tests check that recycled memory does not
 * confuse old handles.
 */
#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "platform/async/FrameScheduler.h"
#include "platform/async/RecycledBlocks.h"
#include "platform/async/Routine.h"
#include "platform/async/RoutineHost.h"
#include "platform/core/GameObject.h"
#include "platform/core/Runtime.h"
#include "platform/core/Time.h"
#include "tests/support/TestHost.h"

namespace RoutineTestsLocal {

using Engine::Routine;
using Engine::RoutineHandle;

// Reads 0 until the host steps for the first time, so a routine started in a fresh test records
// frame 0.
std::int64_t Frame() { return Engine::Time::FrameCount(); }

// The component that hosts the routines. A test sets onUpdate to run code inside Update, which
// comes before the scheduler's pass of the same frame.
class Lamp : public Engine::Component {
public:
    std::function<void()> onUpdate;

protected:
    void Update() override {
        // Calling an empty std::function throws, and tests that do not set the hook still get
        // updates.
        if (onUpdate) onUpdate();
    }
};

// A component that starts routines on itself through the mixin.
class Campfire : public Engine::Component, public Engine::RoutineHost<Campfire> {
public:
    int burns = 0;
    RoutineHandle burning;

protected:
    void Start() override { burning = StartRoutine(Burn(&burns)); }

private:
    // The counter comes in as a pointer because the function is static and its frame holds no
    // this. The component must therefore live as long as the routine does.
    static Routine Burn(int* burns) {
        while (true) {
            // Counts before yielding, so the run inside StartRoutine already makes one burn.
            ++*burns;
            co_yield nullptr;
        }
    }
};

// Counts one tick per resume, forever. `alive` stays referenced while the frame exists.
Routine Tick(int* ticks, std::shared_ptr<int> alive) {
    (void)alive;
    // The first tick happens inside StartRoutine, so after N stepped frames the counter reads N +
    // 1. Several tests below rely on that extra one.
    while (true) {
        ++*ticks;
        co_yield nullptr;
    }
}

// Starts, logs, then waits on a condition that is never met. The second log line can appear only
// if something resumes the routine wrongly. The name is taken by value so that it lives in the
// coroutine frame across the wait.
Routine Forever(std::vector<std::string>* log, std::string name, std::shared_ptr<int> alive) {
    (void)alive;
    log->push_back(name + " start");
    co_yield Engine::WaitUntil([] { return false; });
    log->push_back(name + " resumed");
}

// Members are initialised in declaration order, so the host has to stay first: the game object and
// its component are created inside the runtime it sets up. The two raw pointers are never deleted
// here, and some tests destroy what they point to before the fixture ends.
class RoutineTest : public ::testing::Test {
protected:
    Tests::TestHost host;
    Engine::GameObject* object = Engine::GameObject::Create("Lamp");
    Lamp* lamp = object->AddComponent<Lamp>();
};

// ---- waits -------------------------------------------------------------------

using RoutineWaitsTest = RoutineTest;

// Three entries from two yields: one at the start and one after each resume. The vector must
// outlive the routine, as only its address is kept in the frame.
Routine RecordNextFrames(std::vector<std::int64_t>* frames) {
    frames->push_back(Frame());
    co_yield nullptr;
    frames->push_back(Frame());
    co_yield nullptr;
    frames->push_back(Frame());
}

TEST_F(RoutineWaitsTest, NextFrameResumesOnEachFollowingFrame) {
    // Starting at frame 2 rather than 0 shows that the waits count from the frame of the start.
    host.StepFrames(2);
    std::vector<std::int64_t> frames;
    Engine::StartRoutine(*lamp, RecordNextFrames(&frames));
    EXPECT_EQ(frames, (std::vector<std::int64_t>{2}));
    // More steps than the routine needs, so a resume too many would show up as a fourth entry.
    host.StepFrames(5);
    EXPECT_EQ(frames, (std::vector<std::int64_t>{2, 3, 4}));
}

// Records the frame before and after the wait, so the length of the wait is the difference between
// the two entries.
Routine WaitFrames(int count, std::vector<std::int64_t>* frames) {
    frames->push_back(Frame());
    co_yield Engine::WaitForFrames(count);
    frames->push_back(Frame());
}

struct FrameWaitCase {
    // Zero and negative counts are valid input and mean no wait at all.
    int count;
    bool fromUpdate;  // started inside Update, before that frame's pass
};

class RoutineFrameWaitTest : public RoutineTest, public ::testing::WithParamInterface<FrameWaitCase> {};

// Checks both places a routine can start from. With count 3 from Update, the start is in frame 4
// and the end must be in frame 7: the pass that still follows in frame 4 must not count as one of
// the three. With count 0 both entries carry the start frame.
TEST_P(RoutineFrameWaitTest, CountsFramesExactly) {
    const FrameWaitCase& param = GetParam();
    std::vector<std::int64_t> frames;
    bool started = false;
    host.StepFrames(3);
    if (param.fromUpdate) {
        lamp->onUpdate = [&] {
            // Update runs in each stepped frame, so the flag is swapped on the first call to keep
            // later frames from starting another routine.
            if (!std::exchange(started, true)) Engine::StartRoutine(*lamp, WaitFrames(param.count, &frames));
        };
        host.StepFrames(1);
    } else {
        Engine::StartRoutine(*lamp, WaitFrames(param.count, &frames));
    }
    // Stops the test here if the routine never ran, since reading frames[0] of an empty vector is
    // undefined.
    ASSERT_FALSE(frames.empty());
    const std::int64_t start = frames[0];
    host.StepFrames(10);
    // A negative count is clamped to zero, so -1 expects the same frame twice, just as 0 does.
    const std::int64_t expected = start + (param.count > 0 ? param.count : 0);
    EXPECT_EQ(frames, (std::vector<std::int64_t>{start, expected}));
}

INSTANTIATE_TEST_SUITE_P(RoutineCounts, RoutineFrameWaitTest,
                         ::testing::Values(FrameWaitCase{0, false}, FrameWaitCase{1, false}, FrameWaitCase{2, false},
                                           FrameWaitCase{5, false}, FrameWaitCase{-1, false},
                                           FrameWaitCase{1, true}, FrameWaitCase{3, true}),
                         [](const auto& info) {
                             // GoogleTest accepts only letters, digits and underscores in
                             // parameter names, so the minus sign is spelled out: {-1, false}
                             // becomes Minus1Frames and {3, true} becomes 3FramesFromUpdate.
                             const int count = info.param.count;
                             return (count < 0 ? "Minus" + std::to_string(-count) : std::to_string(count)) + "Frames" +
                                    (info.param.fromUpdate ? "FromUpdate" : "");
                         });

// Writes the frame only after the wait, so the caller's initial -1 survives if the wait never
// ends.
Routine WaitScaled(float seconds, std::int64_t* endedAt) {
    co_yield Engine::WaitForSeconds(seconds);
    *endedAt = Frame();
}

Routine WaitRealtime(float seconds, std::int64_t* endedAt) {
    co_yield Engine::WaitForSecondsRealtime(seconds);
    *endedAt = Frame();
}

struct TimedCase {
    const char* name;
    bool realtime;
    float timeScale;
    // Holds for a wait of one second stepped at 0.25 seconds a frame; changing either in the test
    // changes these numbers.
    std::int64_t expectedEnd;  // -1: never
};

class RoutineTimedWaitTest : public RoutineTest, public ::testing::WithParamInterface<TimedCase> {};

// At scale 1 a frame adds 0.25 seconds and the wait ends in frame 4; at 0.5 it adds 0.125 and ends
// in frame 8; at 0 the scaled clock stands still. The realtime wait ends in frame 4 even when
// paused. These steps are exact in binary floating point, so no rounding can shift the end by a
// frame.
TEST_P(RoutineTimedWaitTest, EndsByItsClock) {
    const TimedCase& param = GetParam();
    Engine::Time::SetTimeScale(param.timeScale);
    std::int64_t endedAt = -1;
    Engine::StartRoutine(*lamp, param.realtime ? WaitRealtime(1.0f, &endedAt) : WaitScaled(1.0f, &endedAt));
    // A hundred frames stand in for "never" in the paused case, far beyond the eight of the
    // slowest wait that ends.
    host.StepFrames(100, 0.25f);
    EXPECT_EQ(endedAt, param.expectedEnd);
}

INSTANTIATE_TEST_SUITE_P(RoutineClocks, RoutineTimedWaitTest,
                         ::testing::Values(TimedCase{"Scaled", false, 1.0f, 4}, TimedCase{"ScaledHalf", false, 0.5f, 8},
                                           TimedCase{"ScaledPaused", false, 0.0f, -1},
                                           TimedCase{"Realtime", true, 1.0f, 4},
                                           TimedCase{"RealtimePaused", true, 0.0f, 4}),
                         [](const auto& info) { return std::string(info.param.name); });

// The routine starts in Update of frame 1, and the pass of that frame follows with zero seconds
// already elapsed. The wait must not end there but in frame 2, unlike a frame wait of count 0,
// which takes no frame.
TEST_F(RoutineWaitsTest, ZeroSecondsStillWaitsForTheNextFrame) {
    std::int64_t endedAt = -1;
    bool started = false;
    lamp->onUpdate = [&] {
        if (!std::exchange(started, true)) Engine::StartRoutine(*lamp, WaitScaled(0.0f, &endedAt));
    };
    host.StepFrames(1);
    EXPECT_EQ(endedAt, -1);
    host.StepFrames(1);
    EXPECT_EQ(endedAt, 2);
}

// The second predicate is the negation of the first, so both kinds of wait end on the same change
// of the flag and share one set of expectations.
Routine WaitForFlag(bool* flag, bool until, std::int64_t* endedAt) {
    if (until) co_yield Engine::WaitUntil([flag] { return *flag; });
    else co_yield Engine::WaitWhile([flag] { return !*flag; });
    *endedAt = Frame();
}

TEST_F(RoutineWaitsTest, PredicateWaitsEndAtThePassThatSeesThem) {
    for (bool until : {true, false}) {
        SCOPED_TRACE(until ? "WaitUntil" : "WaitWhile");
        bool flag = false;
        std::int64_t endedAt = -1;
        Engine::StartRoutine(*lamp, WaitForFlag(&flag, until, &endedAt));
        host.StepFrames(3);
        EXPECT_EQ(endedAt, -1);
        flag = true;
        // Worked out from the current frame because the loop's second round goes on from the frame
        // where the first one stopped.
        const std::int64_t next = Frame() + 1;
        host.StepFrames(2);
        EXPECT_EQ(endedAt, next);

        // Already met: no frame passes.
        endedAt = -1;
        // The predicate is tested at the yield itself, so a condition that already holds lets the
        // routine finish inside StartRoutine.
        Engine::StartRoutine(*lamp, WaitForFlag(&flag, until, &endedAt));
        EXPECT_EQ(endedAt, Frame());
    }
}

Routine LoadScene(Engine::Runtime* runtime, std::vector<std::string>* log) {
    auto load = runtime->LoadSceneAsync("Level");
    // Yields a local variable rather than a temporary, so the operation is still there to be asked
    // for IsDone after the resume.
    co_yield load;
    log->push_back(load->IsDone() && runtime->GetSceneByName("Level") != nullptr ? "loaded" : "not loaded");
}

TEST_F(RoutineWaitsTest, YieldedSceneLoadEndsWhenTheLoadIsDone) {
    // An empty scene is enough: the runtime needs a file it can find under the name Level.
    host.WriteContent("scenes/Level.json", R"({"objects": []})");
    std::vector<std::string> log;
    Engine::StartRoutine(*lamp, LoadScene(&host.GetRuntime(), &log));
    // Even a tiny load does not finish at the yield; it takes the next frame.
    EXPECT_TRUE(log.empty());
    host.StepFrames(1);
    EXPECT_EQ(log, (std::vector<std::string>{"loaded"}));
}

// ---- nesting -----------------------------------------------------------------

using RoutineNestingTest = RoutineTest;

Routine Child(std::vector<std::string>* log) {
    log->push_back("child start " + std::to_string(Frame()));
    co_yield nullptr;
    log->push_back("child end " + std::to_string(Frame()));
}

// Yielding a Routine object runs it as a child. The frame numbers in the log show that no frame is
// lost on the way in or on the way out.
Routine Parent(std::vector<std::string>* log) {
    log->push_back("parent start " + std::to_string(Frame()));
    co_yield Child(log);
    log->push_back("parent end " + std::to_string(Frame()));
}

TEST_F(RoutineNestingTest, NestedRoutineRunsAtOnceAndTheParentGoesOnWhenItEnds) {
    std::vector<std::string> log;
    const RoutineHandle handle = Engine::StartRoutine(*lamp, Parent(&log));
    EXPECT_EQ(log, (std::vector<std::string>{"parent start 0", "child start 0"}));
    host.StepFrames(3);
    // The child ends in frame 1 and the parent goes on in that same pass. The two spare steps show
    // that nothing runs twice.
    EXPECT_EQ(log, (std::vector<std::string>{"parent start 0", "child start 0", "child end 1", "parent end 1"}));
    EXPECT_FALSE(handle.IsRunning());
}

// Passes a copy of the pointer on, so parent and child frames each hold a count of their own and a
// leak of either one can be seen.
Routine ParentOfForever(std::vector<std::string>* log, std::shared_ptr<int> alive) {
    co_yield Forever(log, "child", alive);
    log->push_back("parent resumed");
}

TEST_F(RoutineNestingTest, StoppingARoutineStopsAndFreesItsNestedRoutine) {
    std::vector<std::string> log;
    auto alive = std::make_shared<int>(0);
    const RoutineHandle handle = Engine::StartRoutine(*lamp, ParentOfForever(&log, alive));
    host.StepFrames(2);
    ASSERT_TRUE(handle.IsRunning());
    ASSERT_EQ(alive.use_count(), 3);  // ours, the parent's frame, the child's frame

    Engine::StopRoutine(handle);
    EXPECT_FALSE(handle.IsRunning());
    // Checked before any further step: stopping frees both frames at once, not at the next pass.
    EXPECT_EQ(alive.use_count(), 1);
    host.StepFrames(2);
    EXPECT_EQ(log, (std::vector<std::string>{"child start"}));
    Engine::StopRoutine(handle);  // a second stop is harmless
}

Routine WaitForOther(RoutineHandle other, std::int64_t* endedAt) {
    co_yield other;
    *endedAt = Frame();
}

Routine WaitFramesThenEnd(int frames) { co_yield Engine::WaitForFrames(frames); }

// Waiting on a handle does not restart or take over the other routine. That one ends in frame 3 of
// its own accord, and the waiter is let go in the same frame, although the test steps on to frame
// 4.
TEST_F(RoutineNestingTest, YieldedHandleWaitsForThatRoutineToEnd) {
    std::int64_t endedAt = -1;
    const RoutineHandle other = Engine::StartRoutine(*lamp, WaitFramesThenEnd(3));
    Engine::StartRoutine(*lamp, WaitForOther(other, &endedAt));
    host.StepFrames(2);
    EXPECT_EQ(endedAt, -1);
    host.StepFrames(2);
    EXPECT_EQ(endedAt, 3);  // started later, so stepped after it in the same pass
}

Routine ThrowAfterAFrame() {
    // The yield moves the throw into a scheduler pass, so it does not happen while StartRoutine is
    // still running.
    co_yield nullptr;
    throw std::runtime_error("boom");
}

Routine ParentOfThrower(std::vector<std::string>* log) {
    co_yield ThrowAfterAFrame();
    log->push_back("parent resumed");
}

// The exception is not rethrown at the parent's yield: the parent ends without resuming, so its
// log stays empty. Comparing the whole list of errors also proves that the chain reports once and
// not once per level.
TEST_F(RoutineNestingTest, ExceptionInANestedRoutineEndsTheWholeChainOnce) {
    std::vector<std::string> log;
    const RoutineHandle handle = Engine::StartRoutine(*lamp, ParentOfThrower(&log));
    host.StepFrames(3);
    EXPECT_FALSE(handle.IsRunning());
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(host.GetLog().Messages(Engine::LogLevel::Error), (std::vector<std::string>{"Exception in a routine: boom"}));
}

// ---- lifetime ------------------------------------------------------------------

using RoutineLifetimeTest = RoutineTest;

struct HostEndCase {
    const char* name;
    // Receives everything a case might act on; each case uses just what it needs.
    std::function<void(Tests::TestHost&, Engine::GameObject&, Lamp&)> act;
};

class RoutineHostEndTest : public RoutineTest, public ::testing::WithParamInterface<HostEndCase> {};

// Three ticks before the act are one from the start and two from the frames. The steps after it
// would raise the count if the routine were still scheduled, and the use count shows that its
// frame is gone too.
TEST_P(RoutineHostEndTest, RoutineStopsAndIsFreed) {
    int ticks = 0;
    auto alive = std::make_shared<int>(0);
    const RoutineHandle handle = Engine::StartRoutine(*lamp, Tick(&ticks, alive));
    host.StepFrames(2);
    ASSERT_EQ(ticks, 3);

    GetParam().act(host, *object, *lamp);
    host.StepFrames(3);
    EXPECT_EQ(ticks, 3);
    EXPECT_FALSE(handle.IsRunning());
    EXPECT_EQ(alive.use_count(), 1);
}

INSTANTIATE_TEST_SUITE_P(
    RoutineHostEnds, RoutineHostEndTest,
    ::testing::Values(
        HostEndCase{"ComponentDestroyed",
                    [](Tests::TestHost& host, Engine::GameObject&, Lamp& lamp) { host.GetRuntime().Destroy(&lamp); }},
        HostEndCase{"ObjectDestroyed",
                    [](Tests::TestHost& host, Engine::GameObject& object, Lamp&) { host.GetRuntime().Destroy(&object); }},
        HostEndCase{"ComponentDisabled",
                    [](Tests::TestHost&, Engine::GameObject&, Lamp& lamp) { lamp.SetEnabled(false); }},
        HostEndCase{"ObjectDeactivated",
                    [](Tests::TestHost&, Engine::GameObject& object, Lamp&) { object.SetActive(false); }},
        HostEndCase{"DisabledAndEnabledAgain",
                    [](Tests::TestHost&, Engine::GameObject&, Lamp& lamp) {
                        // Disabling ends the routine for good, so enabling again in the same frame
                        // must not bring it back.
                        lamp.SetEnabled(false);
                        lamp.SetEnabled(true);
                    }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(RoutineLifetimeTest, StartOnAnInactiveHostIsRefused) {
    for (bool deactivateObject : {true, false}) {
        SCOPED_TRACE(deactivateObject ? "object inactive" : "component disabled");
        // Drops the first round's message, so each round can expect exactly one.
        host.GetLog().Clear();
        if (deactivateObject) object->SetActive(false);
        else lamp->SetEnabled(false);

        int ticks = 0;
        auto alive = std::make_shared<int>(0);
        const RoutineHandle handle = Engine::StartRoutine(*lamp, Tick(&ticks, alive));
        // A refused start gives an empty handle and leaves the body unrun, hence zero ticks. The
        // rejected routine's frame is freed as well, or the use count below would be 2.
        EXPECT_FALSE(handle);
        EXPECT_FALSE(handle.IsRunning());
        EXPECT_EQ(ticks, 0);
        EXPECT_EQ(alive.use_count(), 1);
        EXPECT_EQ(host.GetLog().Messages(Engine::LogLevel::Error),
                  (std::vector<std::string>{
                      "Coroutine couldn't be started because the the game object 'Lamp' is inactive!"}));

        // Restores both switches, so that in the second round the disabled component is the sole
        // cause of the refusal.
        object->SetActive(true);
        lamp->SetEnabled(true);
    }
}

// The thrower is started first and so fails before the ticker's turn in the pass. The ticker still
// reaches five ticks, one at the start and four from the frames, so the failure did not cut the
// pass short.
TEST_F(RoutineLifetimeTest, ExceptionIsLoggedAndEndsOnlyThatRoutine) {
    int ticks = 0;
    const RoutineHandle thrower = Engine::StartRoutine(*lamp, ThrowAfterAFrame());
    const RoutineHandle ticker = Engine::StartRoutine(*lamp, Tick(&ticks, nullptr));
    host.StepFrames(4);
    EXPECT_FALSE(thrower.IsRunning());
    EXPECT_TRUE(ticker.IsRunning());
    EXPECT_EQ(ticks, 5);
    ASSERT_EQ(host.GetLog().Count(Engine::LogLevel::Error), 1u);
    EXPECT_EQ(host.GetLog().Entries()[0].message, "Exception in a routine: boom");
    // The log entry names the host's game object as its context, which ties the failure to an
    // object.
    EXPECT_EQ(host.GetLog().Entries()[0].context, "Lamp");
}

Routine StopsItself(const RoutineHandle* self, std::vector<std::string>* log, std::shared_ptr<int> alive) {
    (void)alive;
    // The handle that self points to is assigned only when StartRoutine returns. This yield puts
    // off reading it until the next frame.
    co_yield nullptr;
    log->push_back("before stop");
    // The body is still running here, so its frame cannot be freed yet. The stop takes effect at
    // the next yield, and the line after that one is never reached.
    Engine::StopRoutine(*self);
    log->push_back("runs on to its next yield");
    co_yield nullptr;
    log->push_back("never");
}

TEST_F(RoutineLifetimeTest, StoppingItselfEndsAtItsNextYield) {
    std::vector<std::string> log;
    auto alive = std::make_shared<int>(0);
    RoutineHandle self;
    self = Engine::StartRoutine(*lamp, StopsItself(&self, &log, alive));
    host.StepFrames(3);
    EXPECT_EQ(log, (std::vector<std::string>{"before stop", "runs on to its next yield"}));
    EXPECT_FALSE(self.IsRunning());
    EXPECT_EQ(alive.use_count(), 1);
}

TEST_F(RoutineLifetimeTest, StopAllRoutinesStopsOnlyThatHostsRoutines) {
    Lamp* other = Engine::GameObject::Create("Other")->AddComponent<Lamp>();
    int mine = 0;
    int theirs = 0;
    Engine::StartRoutine(*lamp, Tick(&mine, nullptr));
    Engine::StartRoutine(*lamp, Tick(&mine, nullptr));
    Engine::StartRoutine(*other, Tick(&theirs, nullptr));
    Engine::StopAllRoutines(*lamp);
    host.StepFrames(2);
    // Each of the two routines ticked once at its start and then no more, while the other host's
    // routine went on to three.
    EXPECT_EQ(mine, 2);
    EXPECT_EQ(theirs, 3);
}

TEST_F(RoutineLifetimeTest, HostMixinStartsAndStopsRoutinesOnItself) {
    auto* campfire = object->AddComponent<Campfire>();
    host.StepFrames(3);  // Start runs in frame 1
    EXPECT_EQ(campfire->burns, 3);
    EXPECT_TRUE(campfire->burning.IsRunning());
    campfire->StopAllRoutines();
    host.StepFrames(2);
    EXPECT_EQ(campfire->burns, 3);
    EXPECT_FALSE(campfire->burning.IsRunning());
}

// Builds its own host instead of using the fixture, because the runtime has to be destroyed while
// the test can still look at the handles and the use count.
TEST(RoutineRuntimeEndTest, RuntimeDestroyedWithRunningRoutinesFreesThem) {
    auto host = std::make_unique<Tests::TestHost>();
    Lamp* lamp = Engine::GameObject::Create("Lamp")->AddComponent<Lamp>();
    int ticks = 0;
    std::vector<std::string> log;
    auto alive = std::make_shared<int>(0);
    const RoutineHandle ticking = Engine::StartRoutine(*lamp, Tick(&ticks, alive));
    const RoutineHandle nested = Engine::StartRoutine(*lamp, ParentOfForever(&log, alive));
    host->StepFrames(2);
    // The test's own pointer, the ticking frame, the parent frame and its nested child's frame.
    ASSERT_EQ(alive.use_count(), 4);

    host.reset();
    EXPECT_EQ(alive.use_count(), 1);
    EXPECT_FALSE(ticking.IsRunning());
    EXPECT_FALSE(nested.IsRunning());
    Engine::StopRoutine(nested);  // harmless once the runtime is gone
}

// ---- recycled frames -----------------------------------------------------------

Routine CountTwice(int* count) {
    // Ends in the first frame after its start, which gives the test below a short-lived routine
    // whose memory can be reused.
    ++*count;
    co_yield nullptr;
    ++*count;
}

TEST_F(RoutineLifetimeTest, AHandleToAnEndedRoutineNeverNamesTheOneStartedInItsPlace) {
    // The next routine's frame and state take the ended one's memory: the
    // old handle must still read ended and must not stop the new one.
    int first = 0, second = 0;
    const RoutineHandle ended = Engine::StartRoutine(*lamp, CountTwice(&first));
    host.StepFrames(2);
    ASSERT_FALSE(ended.IsRunning());
    const RoutineHandle next = Engine::StartRoutine(*lamp, CountTwice(&second));
    EXPECT_FALSE(ended.IsRunning());
    EXPECT_TRUE(next.IsRunning());
    EXPECT_FALSE(ended == next);
    // Stopping through the old handle must have no effect. If it matched by memory address alone,
    // it would stop the new routine and leave second at 1.
    Engine::StopRoutine(ended);
    host.StepFrames(1);
    EXPECT_EQ(first, 2);
    EXPECT_EQ(second, 2) << "the new routine ran to its end";
    EXPECT_FALSE(next.IsRunning());
}

// Blocks are sorted into size classes, and a block may serve any size within its class. A block
// taken for 100 bytes comes back for a request of 128 but not for one of 40. The counts are
// compared relative to a first reading, since earlier tests may have left spare blocks behind.
TEST(RecycledBlocksTest, ABlockGivenBackIsTakenAgainForAnySizeOfItsClassOnly) {
    using Engine::detail::RecycledBlocks;
    if (!RecycledBlocks::Recycles) {
        // Under the address sanitizer every block goes back to the heap, so a use after free is caught there.
        RecycledBlocks::Give(RecycledBlocks::Take(100), 100);
        EXPECT_EQ(RecycledBlocks::Spare(100), 0u) << "no block is kept for reuse";
        return;
    }
    // Measured after a take, so the class is below its cap however full.
    void* block = RecycledBlocks::Take(100);
    const std::size_t spare = RecycledBlocks::Spare(100);
    RecycledBlocks::Give(block, 100);
    EXPECT_EQ(RecycledBlocks::Spare(100), spare + 1);
    void* other = RecycledBlocks::Take(40);  // the class below
    EXPECT_NE(other, block);
    void* again = RecycledBlocks::Take(128);  // the top of 100's class: the block must hold it
    EXPECT_EQ(again, block);
    // Writes all 128 bytes, so a block that was cut to the 100 first asked for would be overrun
    // here.
    std::memset(again, 0x5a, 128);
    EXPECT_EQ(RecycledBlocks::Spare(100), spare);
    void* large = RecycledBlocks::Take(RecycledBlocks::Largest + 1);
    RecycledBlocks::Give(large, RecycledBlocks::Largest + 1);
    EXPECT_EQ(RecycledBlocks::Spare(RecycledBlocks::Largest + 1), 0u) << "large blocks are not kept";
    // Blocks go back with a size of the class they were taken from, as that size decides the list
    // they join.
    RecycledBlocks::Give(other, 40);
    RecycledBlocks::Give(again, 128);
}

}  // namespace RoutineTestsLocal
