/*
 * Exercises awaitable tasks, cancellation, completion sources, shared tasks and WhenAll on a
 * scheduler stepped frame by frame. A task does nothing until it is started, awaited, forgotten or
 * shared; it then runs until its first real wait, and the scheduler's pass resumes it. Completing
 * a source or cancelling a token only marks the change, and waiting code sees it at the next pass,
 * which many tests check by looking both before and after a step. Outcomes are written through
 * pointers into test locals, while shared_ptr use counts and the scheduler's own counters show
 * whether frames and waits were released. The later tests run without a TestHost, on a scheduler
 * made by hand or on none.
 */
#include <cstdint>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <tuple>
#include <type_traits>
#include <variant>
#include <vector>

#include <gtest/gtest.h>

#include "platform/async/CancellationTokenSource.h"
#include "platform/async/FrameScheduler.h"
#include "platform/async/SharedTask.h"
#include "platform/async/Task.h"
#include "platform/async/TaskCompletionSource.h"
#include "platform/async/WhenAll.h"
#include "platform/core/GameObject.h"
#include "platform/core/Runtime.h"
#include "platform/core/Time.h"
#include "tests/support/TestHost.h"

namespace TaskTestsLocal {

using Engine::CancellationToken;
using Engine::CancellationTokenSource;
using Engine::DelayClock;
using Engine::OperationCanceled;
using Engine::Task;

std::int64_t Frame() { return Engine::Time::FrameCount(); }

// Awaits a task and turns its end into text, with the frame number for a normal end or a cancel.
// The cancel handler stands before the general one, so a cancel is told apart from a failure
// whatever OperationCanceled derives from.
Task<> RecordEnd(Task<> inner, std::string* outcome) {
    Task<> awaited = std::move(inner);  // a local: freed when this body ends, not with the frame
    try {
        co_await awaited;
        *outcome = "done " + std::to_string(Frame());
    } catch (const OperationCanceled&) {
        *outcome = "canceled " + std::to_string(Frame());
    } catch (const std::exception& error) {
        *outcome = std::string("failed: ") + error.what();
    }
}

// The predicate is never true, so this ends only through its token or by being destroyed. With a
// default token nothing can cancel it.
Task<> Never(CancellationToken token) { co_await Engine::WaitUntil([] { return false; }, token); }

// The scheduler is looked up from the host's runtime, so host has to be declared before it.
class TaskTest : public ::testing::Test {
protected:
    Tests::TestHost host;
    Engine::FrameScheduler& scheduler = Engine::FrameScheduler::For(host.GetRuntime());
};

// ---- waits -------------------------------------------------------------------

using TaskWaitsTest = TaskTest;

Task<> DelayFor(float seconds, DelayClock clock, std::int64_t* endedAt) {
    co_await Engine::Delay(seconds, clock);
    *endedAt = Frame();
}

struct DelayCase {
    const char* name;
    DelayClock clock;
    float timeScale;
    // Counted for a one second delay at 0.25 seconds a frame, the values the test uses.
    std::int64_t expectedEnd;  // -1: never
};

class TaskDelayTest : public TaskTest, public ::testing::WithParamInterface<DelayCase> {};

// A frame adds 0.25 seconds at scale 1, so the delay ends in frame 4; at scale 2 it adds 0.5 and
// the end is in frame 2. With the scale at 0 the scaled delay never ends, while the unscaled and
// realtime ones still end in frame 4.
TEST_P(TaskDelayTest, EndsByItsClock) {
    const DelayCase& param = GetParam();
    Engine::Time::SetTimeScale(param.timeScale);
    std::int64_t endedAt = -1;
    Task<> task = DelayFor(1.0f, param.clock, &endedAt);
    task.Start();
    host.StepFrames(100, 0.25f);
    EXPECT_EQ(endedAt, param.expectedEnd);
    // Ties completion to the expectation: a paused delay must leave the task pending, not finished
    // without a result.
    EXPECT_EQ(task.IsCompleted(), param.expectedEnd >= 0);
}

INSTANTIATE_TEST_SUITE_P(TaskClocks, TaskDelayTest,
                         ::testing::Values(DelayCase{"Scaled", DelayClock::Scaled, 1.0f, 4},
                                           DelayCase{"ScaledDouble", DelayClock::Scaled, 2.0f, 2},
                                           DelayCase{"ScaledPaused", DelayClock::Scaled, 0.0f, -1},
                                           DelayCase{"UnscaledPaused", DelayClock::Unscaled, 0.0f, 4},
                                           DelayCase{"RealtimePaused", DelayClock::Realtime, 0.0f, 4}),
                         [](const auto& info) { return std::string(info.param.name); });

// Puts a frame delay between two single-frame waits, so an error in where the delay starts or ends
// counting would shift the later entries.
Task<> RecordFrameWaits(std::vector<std::int64_t>* frames, int count) {
    frames->push_back(Frame());
    co_await Engine::NextFrame();
    frames->push_back(Frame());
    co_await Engine::DelayFrames(count);
    frames->push_back(Frame());
    co_await Engine::NextFrame();
    frames->push_back(Frame());
}

// With count 4 the entries are start, start + 1, start + 5 and start + 6. With count 0 the second
// and third are equal, since a delay of no frames goes straight on. Later rounds start at frames
// 10 and 20, which is why the numbers are relative.
TEST_F(TaskWaitsTest, FrameWaitsCountFramesExactly) {
    for (int count : {0, 1, 4}) {
        SCOPED_TRACE(count);
        std::vector<std::int64_t> frames;
        Task<> task = RecordFrameWaits(&frames, count);
        task.Start();
        const std::int64_t start = Frame();
        host.StepFrames(10);
        EXPECT_EQ(frames, (std::vector<std::int64_t>{start, start + 1, start + 1 + count, start + 2 + count}));
    }
}

Task<int> WaitForValue(const int* value, bool until) {
    if (until) co_await Engine::WaitUntil([value] { return *value > 0; });
    else co_await Engine::WaitWhile([value] { return *value <= 0; });
    // Packs the value and the frame of the resume into one number: value 7 seen in frame 4 gives
    // 407.
    co_return *value + static_cast<int>(Frame()) * 100;
}

// In the first round the task starts in frame 1, still waits in frame 3 and sees the value in
// frame 4. A second task started once the condition holds completes inside Start, with no step
// between.
TEST_F(TaskWaitsTest, PredicateWaitsEndAtThePassThatSeesThemOrAtOnce) {
    for (bool until : {true, false}) {
        SCOPED_TRACE(until ? "WaitUntil" : "WaitWhile");
        int value = 0;
        host.StepFrames(1);
        Task<int> task = WaitForValue(&value, until);
        task.Start();
        host.StepFrames(2);
        EXPECT_FALSE(task.IsCompleted());
        value = 7;
        // Writing the variable notifies nobody; the predicate is looked at again only when the
        // scheduler makes its pass.
        EXPECT_FALSE(task.IsCompleted());  // not inline
        host.StepFrames(1);
        ASSERT_TRUE(task.IsCompleted());
        EXPECT_EQ(task.Result(), 7 + Frame() * 100);

        Task<int> ready = WaitForValue(&value, until);
        ready.Start();
        ASSERT_TRUE(ready.IsCompleted());
        EXPECT_EQ(ready.Result(), 7 + Frame() * 100);
    }
}

Task<bool> AwaitSceneLoad(Engine::Runtime* runtime) {
    // The operation is awaited as a temporary, which the coroutine frame keeps until the await is
    // over.
    co_await runtime->LoadSceneAsync("Level");
    co_return runtime->GetSceneByName("Level") != nullptr;
}

TEST_F(TaskWaitsTest, AwaitedSceneLoadEndsInTheFrameItLoads) {
    host.WriteContent("scenes/Level.json", R"({"objects": []})");
    Task<bool> task = AwaitSceneLoad(&host.GetRuntime());
    task.Start();
    EXPECT_FALSE(task.IsCompleted());
    host.StepFrames(1);
    ASSERT_TRUE(task.IsCompleted());
    EXPECT_TRUE(task.Result());
}

// A component whose Update and LateUpdate write to a log, to place continuations in the frame.
class Probe : public Engine::Component {
public:
    // Must be set before the first Update, as both methods use it without a check.
    std::vector<std::string>* log = nullptr;
    std::function<void()> onUpdate;

protected:
    void Update() override {
        // Logged before the hook runs, so whatever the hook writes comes after it in the frame's
        // record.
        log->push_back("Update");
        if (onUpdate) onUpdate();
    }
    void LateUpdate() override { log->push_back("LateUpdate"); }
};

// Takes the source by value: copies share one outcome, so the test can complete its own copy and
// wake this coroutine.
Task<> AwaitSource(Engine::TaskCompletionSource<int> source, std::vector<std::string>* log) {
    const int value = co_await source.GetTask();
    log->push_back("resumed " + std::to_string(value));
}

// Pins down where in a frame tasks resume. "set" comes before "resumed 5", so SetResult did not
// run the waiting code inside its own call; "resumed 5" comes before "LateUpdate", so the pass
// lies between the two callbacks.
TEST_F(TaskWaitsTest, ContinuationsRunAtTheSchedulerPassNotInline) {
    std::vector<std::string> log;
    auto* probe = Engine::GameObject::Create("Probe")->AddComponent<Probe>();
    probe->log = &log;
    Engine::TaskCompletionSource<int> source;
    AwaitSource(source, &log).Forget();
    probe->onUpdate = [&] {
        source.SetResult(5);
        log.push_back("set");
    };
    // Exactly one step: a second Update would set the result again, and setting a completed source
    // throws.
    host.StepFrames(1);
    EXPECT_EQ(log, (std::vector<std::string>{"Update", "set", "resumed 5", "LateUpdate"}));
}

// ---- cancellation ----------------------------------------------------------------

struct CancelCase {
    const char* name;
    // Builds a fresh task that waits on the given token. The host is passed for the case that has
    // to write a scene file and start a load.
    std::function<Task<>(CancellationToken, Tests::TestHost&)> make;
};

Task<> CancelDelay(CancellationToken token) { co_await Engine::Delay(1000.0f, DelayClock::Realtime, token); }
// No single wait here lasts longer than a frame, so the cancel has to be caught by whichever wait
// is current. The loop has no other way out.
Task<> CancelNextFrames(CancellationToken token) {
    while (true) co_await Engine::NextFrame(token);
}
Task<> CancelFrames(CancellationToken token) { co_await Engine::DelayFrames(1000, token); }
Task<> CancelSource(Engine::TaskCompletionSource<> source, CancellationToken token) {
    co_await source.GetTask(token);
}
// The token belongs to this await and not to the shared task, whose own run never sees it.
Task<> CancelShared(Engine::SharedTask<> shared, CancellationToken token) {
    co_await shared.WithCancellation(token);
}
Task<> CancelLoad(std::shared_ptr<Engine::AsyncOperation> load, CancellationToken token) {
    co_await Engine::WaitForOperation(std::move(load), token);
}
// The token goes to the inner task, so the cancel has to travel out through one more task as an
// exception.
Task<> CancelNested(CancellationToken token) { co_await Never(token); }

class TaskCancelTest : public TaskTest, public ::testing::WithParamInterface<CancelCase> {};

// Cancelling in frame 3 leaves the outcome empty until the next pass, which delivers it in frame
// 4.
TEST_P(TaskCancelTest, CancelReachesTheAwaiterAsOperationCanceledAtThePass) {
    CancellationTokenSource source;
    std::string outcome;
    Task<> task = RecordEnd(GetParam().make(source.Token(), host), &outcome);
    task.Start();
    host.StepFrames(3);
    EXPECT_EQ(outcome, "");
    source.Cancel();
    EXPECT_EQ(outcome, "");
    host.StepFrames(1);
    EXPECT_EQ(outcome, "canceled 4");
    EXPECT_TRUE(task.IsCompleted());
    // No wait may be left behind. RecordEnd frees the awaited task when its body ends, so this
    // also covers waits owned by tasks further down, such as the one inside the shared task.
    EXPECT_EQ(scheduler.PendingWaitCount(), 0u);
}

// A token cancelled beforehand makes the first wait throw without a pass. Stepping to frame 2
// first gives the outcome a frame number that differs from the initial 0.
TEST_P(TaskCancelTest, AlreadyCancelledTokenThrowsAtOnce) {
    CancellationTokenSource source;
    source.Cancel();
    std::string outcome;
    host.StepFrames(2);
    Task<> task = RecordEnd(GetParam().make(source.Token(), host), &outcome);
    task.Start();
    EXPECT_EQ(outcome, "canceled 2");
}

// Share starts the task, and the default token leaves it with nothing to end it, so only the
// awaiter's own token can end the wait.
Engine::SharedTask<> NeverShared() { return Never({}).Share(); }

INSTANTIATE_TEST_SUITE_P(
    TaskWaits, TaskCancelTest,
    ::testing::Values(
        CancelCase{"Delay", [](CancellationToken token, Tests::TestHost&) { return CancelDelay(token); }},
        CancelCase{"NextFrame", [](CancellationToken token, Tests::TestHost&) { return CancelNextFrames(token); }},
        CancelCase{"DelayFrames", [](CancellationToken token, Tests::TestHost&) { return CancelFrames(token); }},
        CancelCase{"WaitUntil", [](CancellationToken token, Tests::TestHost&) { return Never(token); }},
        CancelCase{"NestedTask", [](CancellationToken token, Tests::TestHost&) { return CancelNested(token); }},
        CancelCase{"CompletionSource",
                   [](CancellationToken token, Tests::TestHost&) { return CancelSource({}, token); }},
        CancelCase{"SharedTask",
                   [](CancellationToken token, Tests::TestHost&) { return CancelShared(NeverShared(), token); }},
        CancelCase{"SceneLoad",
                   [](CancellationToken token, Tests::TestHost& host) {
                       host.WriteContent("scenes/Held.json", R"({"objects": []})");
                       auto load = host.GetRuntime().LoadSceneAsync("Held");
                       // Holds the load back from finishing by itself; otherwise it would be done
                       // within the three frames stepped before the cancel.
                       load->SetAllowSceneActivation(false);
                       return CancelLoad(load, token);
                   }}),
    [](const auto& info) { return std::string(info.param.name); });

Task<> AwaitToken(CancellationToken token, std::vector<std::string>* log) {
    co_await token;
    log->push_back("after cancel " + std::to_string(Frame()));
}

// For code awaiting the token itself, a cancel is the event it waited for. The await returns
// normally in frame 3 instead of throwing, and the task ends neither faulted nor canceled.
TEST_F(TaskTest, AwaitingATokenEndsNormallyWhenItIsCancelled) {
    CancellationTokenSource source;
    std::vector<std::string> log;
    Task<> task = AwaitToken(source.Token(), &log);
    task.Start();
    host.StepFrames(2);
    EXPECT_TRUE(log.empty());
    source.Cancel();
    host.StepFrames(1);
    EXPECT_EQ(log, (std::vector<std::string>{"after cancel 3"}));
    EXPECT_FALSE(task.IsFaulted());
    EXPECT_FALSE(task.IsCanceled());
}

// Nothing in the chain catches the exception, so it becomes the task's final state. Canceled and
// faulted exclude each other here, yet Result still throws, as there is no value to give.
TEST_F(TaskTest, UncaughtCancellationMarksTheTaskCanceled) {
    CancellationTokenSource source;
    Task<> task = CancelNested(source.Token());
    task.Start();
    source.Cancel();
    host.StepFrames(1);
    EXPECT_TRUE(task.IsCanceled());
    EXPECT_FALSE(task.IsFaulted());
    EXPECT_THROW(task.Result(), OperationCanceled);
}

// ---- results and failures -----------------------------------------------------------

using TaskResultsTest = TaskTest;

Task<int> Twice(int value) { co_return value * 2; }

// Awaits once a temporary task and once a named one. With 3 as input the first gives 6 and the
// second 12. The reference stays valid because the named task lives until the body ends.
Task<int> AddNested(int value) {
    const int first = co_await Twice(value);
    Task<int> second = Twice(first);
    const int& again = co_await second;  // lvalue: a reference to the kept result
    co_return first + again;
}

// Nothing in the chain waits, so Start alone runs all of it and no frame is stepped in this test.
TEST_F(TaskResultsTest, ResultsFlowThroughNestedTasksWithoutAFrameWhenSynchronous) {
    Task<int> task = AddNested(3);
    EXPECT_FALSE(task.IsStarted());
    task.Start();
    ASSERT_TRUE(task.IsCompleted());
    EXPECT_EQ(task.Result(), 6 + 12);
}

Task<> Count(int* runs) {
    ++*runs;
    // Needed to make this a coroutine. Without it the body would be a plain function that returns
    // no Task.
    co_return;
}

// Walks through the ways to set a task going, with a counter that rises once for each body run.
TEST_F(TaskResultsTest, TasksAreLazyUntilAwaitedStartedForgottenOrShared) {
    int runs = 0;
    {
        // Destroyed without ever being started, so the body must not run at all.
        Task<> unused = Count(&runs);
    }
    EXPECT_EQ(runs, 0);
    Task<> started = Count(&runs);
    started.Start();
    // A second Start on the same task is ignored, so the counter rises by one and not by two.
    started.Start();
    EXPECT_EQ(runs, 1);
    Count(&runs).Forget();
    EXPECT_EQ(runs, 2);
    Engine::SharedTask<> shared = Count(&runs).Share();
    EXPECT_EQ(runs, 3);
    EXPECT_TRUE(shared.IsCompleted());
    // A default-made Task has no coroutine behind it, and asking for its result is a logic error
    // rather than a wait.
    EXPECT_THROW(Task<int>().Result(), std::logic_error);
}

// The message is taken by value, because it is needed after the wait, when the caller's temporary
// may be gone.
Task<int> FailAfterAFrame(std::string message) {
    co_await Engine::NextFrame();
    throw std::runtime_error(message);
}

Task<std::string> CatchChild() {
    try {
        co_await FailAfterAFrame("bad data");
    } catch (const std::runtime_error& error) {
        co_return std::string("caught ") + error.what();
    }
    co_return "not thrown";
}

// An exception that reaches an awaiter counts as handled, so nothing goes to the log.
TEST_F(TaskResultsTest, ExceptionsReachTheAwaiter) {
    Task<std::string> task = CatchChild();
    task.Start();
    host.StepFrames(1);
    ASSERT_TRUE(task.IsCompleted());
    EXPECT_EQ(task.Result(), "caught bad data");
    EXPECT_EQ(host.GetLog().Count(Engine::LogLevel::Error), 0u);
}

Task<> FailForgotten(bool wait) {
    // Both paths belong to the same coroutine. With wait false the throw happens during the start
    // and is still kept in the task, so it does not escape from Forget.
    if (wait) co_await Engine::NextFrame();
    throw std::runtime_error("boom");
}

Task<> AwaitFailing() { co_await FailForgotten(true); }

// Nobody can read a forgotten task's result, so its failure goes to the log. The exact list of
// messages proves one report even where a child failed inside an awaiting parent. The count of
// forgotten tasks must fall back to zero, or each finished task would be kept.
TEST_F(TaskResultsTest, ForgottenTaskFailureIsLoggedOnce) {
    struct Case {
        const char* name;
        std::function<Task<>()> make;
    };
    const Case cases[] = {{"synchronous", [] { return FailForgotten(false); }},
                          {"after a frame", [] { return FailForgotten(true); }},
                          {"in an awaited child", [] { return AwaitFailing(); }}};
    for (const Case& item : cases) {
        SCOPED_TRACE(item.name);
        host.GetLog().Clear();
        item.make().Forget();
        host.StepFrames(3);
        EXPECT_EQ(host.GetLog().Messages(Engine::LogLevel::Error),
                  (std::vector<std::string>{"Exception in a forgotten task: boom"}));
        EXPECT_EQ(scheduler.ForgottenTaskCount(), 0u);
    }
}

// A cancel is an expected end, not a failure, so the log must stay free of entries of every level.
TEST_F(TaskResultsTest, ForgottenTaskCancellationLogsNothing) {
    CancellationTokenSource source;
    Never(source.Token()).Forget();
    EXPECT_EQ(scheduler.ForgottenTaskCount(), 1u);
    source.Cancel();
    host.StepFrames(2);
    EXPECT_TRUE(host.GetLog().Entries().empty());
    EXPECT_EQ(scheduler.ForgottenTaskCount(), 0u);
}

// The vector is used only after the delay. Tests that pass null must drop the task, or stop
// stepping, before the delay is over.
Task<int> ValueAfterFrames(int value, int frames, std::vector<int>* order) {
    co_await Engine::DelayFrames(frames);
    order->push_back(value);
    co_return value;
}

Task<> VoidAfterFrames(int frames) { co_await Engine::DelayFrames(frames); }

// The delays of 1, 3 and 2 frames overlap, so the whole ends in frame 3; run one after another
// they would take six. Results follow the order of the input, while the side list records the
// order of ending.
TEST_F(TaskResultsTest, WhenAllEndsWithTheLastTaskAndKeepsResultOrder) {
    std::vector<int> order;
    std::vector<Task<int>> tasks;
    tasks.push_back(ValueAfterFrames(10, 1, &order));
    tasks.push_back(ValueAfterFrames(20, 3, &order));
    tasks.push_back(ValueAfterFrames(30, 2, &order));
    Task<std::vector<int>> all = Engine::WhenAll(std::move(tasks));
    all.Start();
    host.StepFrames(2);
    EXPECT_FALSE(all.IsCompleted());
    host.StepFrames(1);
    ASSERT_TRUE(all.IsCompleted());
    EXPECT_EQ(all.Result(), (std::vector<int>{10, 20, 30}));
    EXPECT_EQ(order, (std::vector<int>{10, 30, 20}));  // they ran side by side
}

Task<std::string> Text() { co_return "text"; }

// Tasks without a result fill their tuple slot with std::monostate, so the other positions still
// match the arguments. If no task has a result, WhenAll gives a plain Task<>.
TEST_F(TaskResultsTest, WhenAllOfMixedTasksGivesATuple) {
    std::vector<int> order;
    auto all = Engine::WhenAll(ValueAfterFrames(1, 2, &order), VoidAfterFrames(1), Text());
    static_assert(std::is_same_v<decltype(all), Task<std::tuple<int, std::monostate, std::string>>>);
    all.Start();
    host.StepFrames(2);
    ASSERT_TRUE(all.IsCompleted());
    EXPECT_EQ(std::get<0>(all.Result()), 1);
    EXPECT_EQ(std::get<2>(all.Result()), "text");

    Task<> voids = Engine::WhenAll(VoidAfterFrames(1), VoidAfterFrames(2));
    voids.Start();
    host.StepFrames(1);
    EXPECT_FALSE(voids.IsCompleted());
    host.StepFrames(1);
    EXPECT_TRUE(voids.IsCompleted());

    // With nothing to wait for it completes inside Start; a count that waited for a last task
    // would never end here.
    Task<> none = Engine::WhenAll(std::vector<Task<>>{});
    none.Start();
    EXPECT_TRUE(none.IsCompleted());
}

// Both failures happen in frame 1, yet the combined task stays open until the slow one ends in
// frame 3. Of the two errors, the one earlier in the list is rethrown.
TEST_F(TaskResultsTest, WhenAllRethrowsTheFirstFailureAfterAllEnded) {
    std::vector<int> order;
    std::vector<Task<int>> tasks;
    tasks.push_back(ValueAfterFrames(1, 3, &order));
    tasks.push_back(FailAfterAFrame("second"));
    tasks.push_back(FailAfterAFrame("third"));
    Task<std::vector<int>> all = Engine::WhenAll(std::move(tasks));
    all.Start();
    host.StepFrames(2);
    EXPECT_FALSE(all.IsCompleted());
    host.StepFrames(1);
    ASSERT_TRUE(all.IsCompleted());
    EXPECT_EQ(order, (std::vector<int>{1}));
    try {
        all.Result();
        // Result has to throw, so getting past it is a failure. The try block is used instead of
        // EXPECT_THROW because the message has to be compared too.
        ADD_FAILURE() << "no exception";
    } catch (const std::runtime_error& error) {
        EXPECT_STREQ(error.what(), "second");
    }
}

Task<int> Expensive(int* runs) {
    ++*runs;
    co_await Engine::DelayFrames(2);
    co_return 42;
}

// The await binds tighter than the plus, so add goes to the awaited value and not to the shared
// task.
Task<int> AwaitShared(Engine::SharedTask<int> shared, int add) { co_return co_await shared + add; }

// Both awaiters get 42 from one run and add their own number to it. The run takes two frames from
// Share, so after one step nobody is done.
TEST_F(TaskResultsTest, SharedResultReachesEveryAwaiterFromOneRun) {
    int runs = 0;
    Engine::SharedTask<int> shared = Expensive(&runs).Share();
    Task<int> first = AwaitShared(shared, 1);
    Task<int> second = AwaitShared(shared, 2);
    first.Start();
    second.Start();
    host.StepFrames(1);
    EXPECT_FALSE(first.IsCompleted());
    host.StepFrames(2);
    ASSERT_TRUE(first.IsCompleted());
    ASSERT_TRUE(second.IsCompleted());
    EXPECT_EQ(first.Result(), 43);
    EXPECT_EQ(second.Result(), 44);
    EXPECT_EQ(runs, 1);

    // Awaiting a finished shared task reads the kept result, so no step is needed.
    Task<int> late = AwaitShared(shared, 3);  // after completion: at once
    late.Start();
    ASSERT_TRUE(late.IsCompleted());
    EXPECT_EQ(late.Result(), 45);
    EXPECT_EQ(shared.Result(), 42);
}

Task<std::string> AwaitSharedFailure(Engine::SharedTask<int> shared) {
    try {
        co_await shared;
    } catch (const std::runtime_error& error) {
        co_return error.what();
    }
    co_return "no failure";
}

// The failure is kept like a result: the first awaiter to catch it does not use it up for the
// second.
TEST_F(TaskResultsTest, SharedFailureReachesEveryAwaiter) {
    Engine::SharedTask<int> shared = FailAfterAFrame("shared failure").Share();
    Task<std::string> first = AwaitSharedFailure(shared);
    Task<std::string> second = AwaitSharedFailure(shared);
    first.Start();
    second.Start();
    host.StepFrames(2);
    EXPECT_TRUE(shared.IsFaulted());
    EXPECT_EQ(first.Result(), "shared failure");
    EXPECT_EQ(second.Result(), "shared failure");
}

// Takes a pointer so that two coroutines can await the same Task, which could otherwise only be
// moved to one of them.
Task<int> AwaitByReference(Task<int>* task) { co_return co_await *task; }

TEST_F(TaskResultsTest, ATaskAwaitedByTwoCoroutinesRefusesTheSecond) {
    // Declared before its awaiters, so it is destroyed after them. The null list is never touched,
    // as this test steps no frame and the delay does not end.
    Task<int> target = ValueAfterFrames(5, 2, nullptr);
    Task<int> first = AwaitByReference(&target);
    Task<int> second = AwaitByReference(&target);
    first.Start();
    second.Start();
    ASSERT_TRUE(second.IsCompleted());
    // The refusal is stored in the second task as its own failure and does not come out of Start.
    // A task already being awaited cannot be forgotten either.
    EXPECT_THROW(second.Result(), std::logic_error);
    EXPECT_THROW(target.Forget(), std::logic_error);
}

// ---- completion sources -------------------------------------------------------------

using TaskCompletionSourceTest = TaskTest;

// Maps the three ways a source can be completed to text, so one table of expected strings covers
// them all.
Task<std::string> DescribeSource(Engine::TaskCompletionSource<int> source) {
    try {
        co_return "value " + std::to_string(co_await source.GetTask());
    } catch (const OperationCanceled&) {
        co_return "canceled";
    } catch (const std::exception& error) {
        co_return std::string("failed ") + error.what();
    }
}

// Each case completes one source that two coroutines are awaiting through their own copies.
// Neither goes on during the call, and both are done after one more step.
TEST_F(TaskCompletionSourceTest, OutcomeReachesEveryTaskAtTheNextPass) {
    struct Case {
        const char* name;
        std::function<void(Engine::TaskCompletionSource<int>&)> complete;
        std::string expected;
    };
    const Case cases[] = {
        {"result", [](auto& source) { source.SetResult(3); }, "value 3"},
        {"exception",
         [](auto& source) { source.SetException(std::make_exception_ptr(std::runtime_error("offline"))); },
         "failed offline"},
        {"canceled", [](auto& source) { source.SetCanceled(); }, "canceled"},
    };
    for (const Case& item : cases) {
        SCOPED_TRACE(item.name);
        Engine::TaskCompletionSource<int> source;
        Task<std::string> first = DescribeSource(source);
        Task<std::string> second = DescribeSource(source);
        first.Start();
        second.Start();
        host.StepFrames(2);
        item.complete(source);
        EXPECT_FALSE(first.IsCompleted());
        host.StepFrames(1);
        ASSERT_TRUE(first.IsCompleted());
        ASSERT_TRUE(second.IsCompleted());
        EXPECT_EQ(first.Result(), item.expected);
        EXPECT_EQ(second.Result(), item.expected);

        // The first outcome is final. The Try forms report that by returning false, the plain form
        // by throwing, and the late task below still sees the original outcome.
        EXPECT_FALSE(source.TrySetResult(9));
        EXPECT_FALSE(source.TrySetCanceled());
        EXPECT_THROW(source.SetResult(9), std::logic_error);
        Task<std::string> late = DescribeSource(source);  // already completed: at once
        late.Start();
        ASSERT_TRUE(late.IsCompleted());
        EXPECT_EQ(late.Result(), item.expected);
    }
}

Task<> AwaitVoidSource(Engine::TaskCompletionSource<> source, int* done) {
    co_await source.GetTask();
    ++*done;
}

TEST_F(TaskCompletionSourceTest, VoidSourceCopiedIntoACallback) {
    Engine::TaskCompletionSource<> source;
    int done = 0;
    AwaitVoidSource(source, &done).Forget();
    // The lambda owns a copy that shares the outcome with the local source. It is mutable because
    // a captured copy is otherwise const inside the call.
    std::function<void()> callback = [source]() mutable { source.SetResult(); };
    host.StepFrames(1);
    callback();
    host.StepFrames(1);
    EXPECT_EQ(done, 1);
    EXPECT_TRUE(source.IsCompleted());
    // The callback can run again, but the source cannot be completed again, and the error passes
    // through std::function to the caller.
    EXPECT_THROW(callback(), std::logic_error);
}

// ---- lifetimes -------------------------------------------------------------------------

using TaskLifetimeTest = TaskTest;

// Builds a chain of frames: this one owns the child task, and the child owns a wait of 1000
// frames. Freeing the outer task must therefore take down all three.
Task<int> HoldWhileWaiting(std::shared_ptr<int> alive, std::vector<int>* order) {
    (void)alive;
    Task<int> child = ValueAfterFrames(1, 1000, order);
    co_return co_await child;
}

// While suspended, the pointer is held by the test and by the outer frame, and one wait is
// registered. Destroying the task must undo both at once, and the later steps show that the
// scheduler kept nothing to resume.
TEST_F(TaskLifetimeTest, DestroyingASuspendedTaskFreesItsFramesAndWaits) {
    auto alive = std::make_shared<int>(0);
    std::vector<int> order;
    auto task = std::make_unique<Task<int>>(HoldWhileWaiting(alive, &order));
    task->Start();
    host.StepFrames(2);
    EXPECT_EQ(alive.use_count(), 2);
    EXPECT_EQ(scheduler.PendingWaitCount(), 1u);

    task.reset();
    EXPECT_EQ(alive.use_count(), 1);
    EXPECT_EQ(scheduler.PendingWaitCount(), 0u);
    host.StepFrames(2);
    EXPECT_TRUE(order.empty());
}

// The awaiter does not own the task it waits for. When that task goes away in frame 1, the awaiter
// is neither left hanging nor resumed inside the destructor; it gets a cancel in frame 2.
TEST_F(TaskLifetimeTest, AwaitedTaskFreedElsewhereCancelsItsAwaiter) {
    auto target = std::make_unique<Task<int>>(ValueAfterFrames(5, 1000, nullptr));
    std::string outcome;
    // Everything comes in as parameters, which are copied into the coroutine frame. Captures would
    // live in the lambda object instead and be lost once that is gone.
    auto awaiter = [](Task<int>* task, std::string* outcome) -> Task<> {
        try {
            co_await *task;
            *outcome = "done";
        } catch (const OperationCanceled&) {
            *outcome = "canceled " + std::to_string(Frame());
        }
    };
    awaiter(target.get(), &outcome).Forget();
    host.StepFrames(1);
    target.reset();
    EXPECT_EQ(outcome, "");
    host.StepFrames(1);
    EXPECT_EQ(outcome, "canceled 2");
}

TEST_F(TaskLifetimeTest, SharedTaskFreesItsFrameWithTheLastCopy) {
    auto alive = std::make_shared<int>(0);
    auto shared = std::make_unique<Engine::SharedTask<int>>(HoldWhileWaiting(alive, nullptr).Share());
    auto copy = std::make_unique<Engine::SharedTask<int>>(*shared);
    shared.reset();
    // The remaining copy keeps the frame alive: one count is the test's, the other the frame's.
    EXPECT_EQ(alive.use_count(), 2);
    copy.reset();
    EXPECT_EQ(alive.use_count(), 1);
    EXPECT_EQ(scheduler.PendingWaitCount(), 0u);
}

Task<> WaitForever(std::shared_ptr<int> alive) {
    (void)alive;
    co_await Never({});
}

// A forgotten task belongs to the scheduler and is freed with it, while tasks held by the test
// keep their frames but can no longer make progress. That is why the count goes from 4 to 3 and
// not to 1.
TEST(TaskRuntimeEndTest, RuntimeDestroyedWithPendingTasksFreesForgottenOnesAndLeavesOwnedOnesInert) {
    auto alive = std::make_shared<int>(0);
    // Declared outside the block so that the tasks outlive the host.
    std::unique_ptr<Task<>> owned;
    std::unique_ptr<Engine::SharedTask<>> shared;
    {
        Tests::TestHost host;
        WaitForever(alive).Forget();
        owned = std::make_unique<Task<>>(WaitForever(alive));
        owned->Start();
        shared = std::make_unique<Engine::SharedTask<>>(WaitForever(alive).Share());
        host.StepFrames(2);
        ASSERT_EQ(alive.use_count(), 4);
    }
    EXPECT_EQ(alive.use_count(), 3);  // the owned and the shared one hold theirs
    // Losing the scheduler does not complete a pending task, not even as canceled.
    EXPECT_FALSE(owned->IsCompleted());
    EXPECT_FALSE(shared->IsCompleted());
    owned.reset();
    shared.reset();
    EXPECT_EQ(alive.use_count(), 1);
}

// ---- a scheduler made by hand -------------------------------------------------------------

TEST(TaskManualSchedulerTest, RunOnceDrivesWaitsWithoutARuntime) {
    ASSERT_EQ(Engine::Runtime::TryCurrent(), nullptr);
    // The clock is global, so it is put back to make the frame numbers below start from zero.
    Engine::Time::Reset();
    Engine::FrameScheduler scheduler;
    // Making a scheduler also makes it the current one, which is how the waits in the coroutine
    // find it without being given it.
    EXPECT_EQ(Engine::FrameScheduler::Current(), &scheduler);

    std::vector<std::int64_t> frames;
    auto record = [](std::vector<std::int64_t>* frames, Engine::FrameScheduler* scheduler) -> Task<> {
        co_await Engine::NextFrame();
        frames->push_back(scheduler->Frame());
        co_await Engine::DelayFrames(2);
        frames->push_back(scheduler->Frame());
        co_await Engine::Delay(0.5f);
        frames->push_back(scheduler->Frame());
    };
    Task<> task = record(&frames, &scheduler);
    task.Start();
    for (int i = 0; i < 10; ++i) {
        // The clock has to move on before the pass, because the waits compare themselves with the
        // new frame and time.
        Engine::Time::BeginFrame(0.25f);
        scheduler.RunOnce();
    }
    EXPECT_EQ(frames, (std::vector<std::int64_t>{1, 3, 5}));
    EXPECT_TRUE(task.IsCompleted());
}

// With no scheduler the wait cannot be registered, so it throws inside the task at once. Being
// forgotten, the task reports that in the log, with no frame involved.
TEST(TaskManualSchedulerTest, WaitWithoutAnySchedulerFailsTheTask) {
    ASSERT_EQ(Engine::Runtime::TryCurrent(), nullptr);
    ASSERT_EQ(Engine::FrameScheduler::Current(), nullptr);
    // Collects log messages by itself, as there is no TestHost here to do it.
    Engine::LogCapture log;
    auto wait = []() -> Task<> { co_await Engine::NextFrame(); };
    wait().Forget();
    EXPECT_EQ(log.Messages(Engine::LogLevel::Error),
              (std::vector<std::string>{"Exception in a forgotten task: No frame scheduler: waits need a running "
                                        "engine or an Engine::FrameScheduler"}));
}

// The same ownership rule without a runtime: of the three counts, only the forgotten task's goes
// away with the scheduler.
TEST(TaskManualSchedulerTest, SchedulerDestroyedWithPendingWorkFreesForgottenTasks) {
    auto alive = std::make_shared<int>(0);
    std::unique_ptr<Task<>> owned;
    {
        Engine::FrameScheduler scheduler;
        WaitForever(alive).Forget();
        owned = std::make_unique<Task<>>(WaitForever(alive));
        owned->Start();
        scheduler.RunOnce();
        ASSERT_EQ(alive.use_count(), 3);
    }
    EXPECT_EQ(alive.use_count(), 2);
    owned.reset();
    EXPECT_EQ(alive.use_count(), 1);
}

}  // namespace TaskTestsLocal

namespace TaskTestsLocal {

// Spare recycled blocks of every size class of this thread.
std::size_t AllSpareBlocks() {
    using Engine::detail::RecycledBlocks;
    std::size_t spare = 0;
    // Sizes rise by one Granule up to and including Largest, so the sum takes in the biggest
    // recycled class too.
    for (std::size_t size = RecycledBlocks::Granule; size <= RecycledBlocks::Largest; size += RecycledBlocks::Granule)
        spare += RecycledBlocks::Spare(size);
    return spare;
}

// Follows one memory block through its life by counting spare blocks. Differences are compared
// instead of totals, because earlier tests leave blocks of their own.
TEST(TaskCompletionSourceBlocks, TheSharedOutcomeGoesBackToTheRecycledBlocksWithItsLastCopy) {
    using Engine::detail::RecycledBlocks;
    std::size_t whileAlive = 0;
    {
        Engine::TaskCompletionSource<std::int64_t> source;
        Engine::TaskCompletionSource<std::int64_t> copy = source;
        // Read while the outcome's block is in use, so that block is not among the spare ones
        // counted here.
        whileAlive = AllSpareBlocks();
        // Replaces one handle with a new copy of the other. The shared outcome stays in use
        // throughout, so no block is taken or given back.
        source = Engine::TaskCompletionSource<std::int64_t>(copy);
        EXPECT_EQ(AllSpareBlocks(), whileAlive) << "a copy shares the outcome";
        // Completed through one handle and read through the other, which shows that both still
        // refer to the same outcome.
        ASSERT_TRUE(copy.TrySetResult(std::int64_t{7}));
        EXPECT_TRUE(source.IsCompleted());
    }
    // Under the address sanitizer blocks go back to the heap instead.
    EXPECT_EQ(AllSpareBlocks(), whileAlive + (RecycledBlocks::Recycles ? 1u : 0u));
    {
        // Takes one spare block, which brings the count back to what it was while the first source
        // lived.
        Engine::TaskCompletionSource<std::int64_t> next;
        EXPECT_EQ(AllSpareBlocks(), whileAlive) << "the next source takes the block again";
    }
}

}  // namespace TaskTestsLocal
