/*
 * Runs suspended routines and task waits once per pass: RunOnce steps the routines, resumes the
 * waits that are met, cancelled or failed, and then compacts both lists. What ends during a pass
 * is only marked or nulled, so indices stay good while resumed code starts and stops other work. A
 * scheduler is either hand-made, linked into a nesting list and counting its own passes, or tied
 * to a runtime and driven by its frame hook. Forgotten tasks sit in a linked list so that the
 * destructor can free them.
 */
#include "platform/async/FrameScheduler.h"

#include <algorithm>
#include <string>
#include <utility>

#include "platform/async/FrameWait.h"
#include "platform/async/Routine.h"
#include "platform/async/RecycledBlocks.h"
#include "platform/async/RoutineState.h"
#include "platform/async/Task.h"
#include "platform/core/Component.h"
#include "platform/core/Log.h"
#include "platform/core/Runtime.h"
#include "platform/core/Time.h"

namespace Engine {

namespace {

// Process-wide, single-threaded: the hand-made schedulers in nesting order and
// the one scheduler of each live runtime. Nothing here survives its owner.
FrameScheduler* g_handMade = nullptr;

// Neither pointer owns; the scheduler's destructor takes its entry out.
struct RuntimeEntry {
    Runtime* runtime;
    FrameScheduler* scheduler;
};
std::vector<RuntimeEntry>& RuntimeSchedulers() {
    static std::vector<RuntimeEntry> entries;
    return entries;
}

constexpr size_t kReserved = 256;

}  // namespace

// The newest hand-made scheduler becomes the head of the list and thereby the current one.
FrameScheduler::FrameScheduler() : _previous(g_handMade) {
    g_handMade = this;
    _routines.reserve(kReserved);
    _waits.reserve(kReserved);
}

FrameScheduler::FrameScheduler(Runtime& runtime, RuntimeTag) : _runtime(&runtime) {
    _routines.reserve(kReserved);
    _waits.reserve(kReserved);
}

FrameScheduler::~FrameScheduler() {
    // Set first, so that code run by the destructors of freed frames gets no scheduler from
    // Current and can start no routine here.
    _tearingDown = true;
    // Index loops: freeing a frame may stop other routines or free other tasks.
    for (size_t i = 0; i < _routines.size(); ++i)
        if (!_routines[i]->finished) End(*_routines[i]);
    _routines.clear();
    // Forgotten tasks own themselves; with the scheduler gone nothing would resume them.
    while (_forgotten != nullptr) _forgotten->Self().destroy();
    // Tasks owned by Task objects stay suspended; their waits must not reach back here.
    for (FrameWait* wait : _waits)
        if (wait != nullptr) wait->_scheduler = nullptr;
    _waits.clear();

    if (_runtime == nullptr) {
        // Searches the whole list instead of popping the head, so schedulers may be destroyed in
        // any order.
        for (FrameScheduler** link = &g_handMade; *link != nullptr; link = &(*link)->_previous) {
            if (*link == this) {
                *link = _previous;
                break;
            }
        }
    } else {
        auto& entries = RuntimeSchedulers();
        entries.erase(std::remove_if(entries.begin(), entries.end(),
                                     [this](const RuntimeEntry& entry) { return entry.scheduler == this; }),
                      entries.end());
    }
}

FrameScheduler* FrameScheduler::Current() {
    // A hand-made scheduler hides the runtime's. While it is being torn down the answer is null,
    // not the next one in line.
    if (g_handMade != nullptr) return g_handMade->_tearingDown ? nullptr : g_handMade;
    Runtime* runtime = Runtime::TryCurrent();
    if (runtime == nullptr) return nullptr;
    FrameScheduler& scheduler = For(*runtime);
    return scheduler._tearingDown ? nullptr : &scheduler;
}

FrameScheduler& FrameScheduler::For(Runtime& runtime) {
    for (const RuntimeEntry& entry : RuntimeSchedulers())
        if (entry.runtime == &runtime) return *entry.scheduler;
    // The hook owns the scheduler: it is freed with the runtime's hooks.
    std::shared_ptr<FrameScheduler> owned(new FrameScheduler(runtime, RuntimeTag{}));
    // Taken before the move into the hook below, which leaves owned empty.
    FrameScheduler* scheduler = owned.get();
    RuntimeSchedulers().push_back(RuntimeEntry{&runtime, scheduler});
    runtime.AddFrameHook(FramePhase::AfterUpdate, [owned = std::move(owned)] { owned->RunOnce(); });
    return *scheduler;
}

// The two kinds count differently, so frame numbers of different schedulers must not be compared.
std::int64_t FrameScheduler::Frame() const { return _runtime != nullptr ? Time::FrameCount() : _passes; }

void FrameScheduler::RunOnce() {
    // A call from resumed code returns here, since a nested pass would compact the lists under the
    // outer pass's loops.
    if (_inPass || _tearingDown) return;
    _inPass = true;
    // Counted before any work: on a hand-made scheduler, a wait added after pass 4 is armed with
    // frame 4 and first checked with frame 5.
    ++_passes;
    StepRoutines();
    ResumeWaits();
    Compact();
    _inPass = false;
}

size_t FrameScheduler::RunningRoutineCount() const {
    return static_cast<size_t>(std::count_if(_routines.begin(), _routines.end(),
                                             [](const auto& state) { return !state->finished; }));
}

size_t FrameScheduler::ForgottenTaskCount() const {
    size_t count = 0;
    for (const detail::TaskPromiseBase* task = _forgotten; task != nullptr; task = task->_next) ++count;
    return count;
}

// ---- task waits ----------------------------------------------------------------

void FrameScheduler::Add(FrameWait& wait) {
    wait._condition.Arm(Frame());
    wait._scheduler = this;
    // The slot lets Remove find the entry without a search; Compact renumbers it when entries
    // move.
    wait._slot = _waits.size();
    // The list does not own the wait, which must stay at this address until it is resumed or
    // removed.
    _waits.push_back(&wait);
}

void FrameScheduler::Remove(FrameWait& wait) noexcept {
    // The address is compared too, so a slot that now holds another wait is left alone. The entry
    // is nulled, not erased, because ResumeWaits may be walking the list.
    if (wait._slot < _waits.size() && _waits[wait._slot] == &wait) {
        _waits[wait._slot] = nullptr;
        ++_waitHoles;
    }
    wait._scheduler = nullptr;
}

void FrameScheduler::ResumeWaits() {
    const std::int64_t frame = Frame();
    // Waits begun during the pass are appended and looked at in it too.
    for (size_t i = 0; i < _waits.size(); ++i) {
        FrameWait* wait = _waits[i];
        if (wait == nullptr) continue;
        // Asked before the condition, so a wait that is both cancelled and met ends as cancelled.
        if (wait->_token.IsCancellationRequested()) {
            wait->_outcome = FrameWait::Outcome::Canceled;
        } else {
            try {
                if (!wait->_condition.IsMet(frame)) continue;
                wait->_outcome = FrameWait::Outcome::Met;
            } catch (...) {
                // A throwing condition does not end the pass: the error is stored in the wait and
                // its coroutine is resumed.
                wait->_outcome = FrameWait::Outcome::Failed;
                wait->_error = std::current_exception();
            }
        }
        // The wait is detached before resuming, because the resumed coroutine may destroy it or
        // add waits that reallocate the list. Nothing may touch it after resume.
        _waits[i] = nullptr;
        ++_waitHoles;
        wait->_scheduler = nullptr;
        wait->_awaiting.resume();
    }
}

void FrameScheduler::Compact() {
    if (_waitHoles > 0) {
        // Slides live waits down in order: [a, null, b] becomes [a, b], and the slot of b goes
        // from 2 to 1.
        size_t write = 0;
        for (size_t read = 0; read < _waits.size(); ++read) {
            FrameWait* wait = _waits[read];
            if (wait == nullptr) continue;
            wait->_slot = write;
            _waits[write++] = wait;
        }
        _waits.resize(write);
        _waitHoles = 0;
    }
    if (_routinesEnded) {
        // Dropping the list's pointer to a finished state lets the weak pointers in its handles
        // expire.
        _routines.erase(std::remove_if(_routines.begin(), _routines.end(),
                                       [](const auto& state) { return state->finished; }),
                        _routines.end());
        _routinesEnded = false;
    }
}

// ---- forgotten tasks -----------------------------------------------------------

void FrameScheduler::Adopt(detail::TaskPromiseBase& task) noexcept {
    // Pushes the task at the head of a list threaded through the promises, so adopting allocates
    // nothing and Release needs no search.
    task._owner = this;
    task._prev = nullptr;
    task._next = _forgotten;
    if (_forgotten != nullptr) _forgotten->_prev = &task;
    _forgotten = &task;
}

void FrameScheduler::Release(detail::TaskPromiseBase& task) noexcept {
    // A task without a predecessor is the head, so the head moves on instead.
    if (task._prev != nullptr) task._prev->_next = task._next;
    else _forgotten = task._next;
    if (task._next != nullptr) task._next->_prev = task._prev;
    task._owner = nullptr;
    task._prev = task._next = nullptr;
}

// ---- routines ------------------------------------------------------------------

RoutineHandle FrameScheduler::StartRoutine(Component& host, Routine routine) {
    // An empty routine gives an empty handle without a log entry, unlike an inactive host.
    if (!routine) return {};
    if (!host.IsActiveAndEnabled()) {
        Log::Error("Coroutine couldn't be started because the the game object '" + host.GetName() + "' is inactive!",
                   &host);
        return {};
    }
    if (_tearingDown) return {};
    auto state = std::allocate_shared<detail::RoutineState>(detail::RecycledAllocator<detail::RoutineState>());
    // The state now owns the frame. The root holds the whole nest, while the leaf is the innermost
    // routine, the one to resume.
    state->root = state->leaf = routine.Release();
    state->host = Ref<Component>(&host);
    // StepRoutines compares this with the host's count, and any difference ends the routine.
    state->disableCount = host.GetDisableCount();
    state->scheduler = this;
    // Listed before its first run, so that a StopAllRoutines called from inside the routine finds
    // it.
    _routines.push_back(state);
    // Runs up to the first unmet wait within this call, so the routine may have finished before
    // the caller gets the handle.
    Advance(*state);
    return RoutineHandle(state);
}

void FrameScheduler::StopRoutine(const RoutineHandle& handle) {
    const std::shared_ptr<detail::RoutineState> state = handle._state.lock();
    if (state == nullptr || state->finished) return;
    // A frame must not be destroyed while it executes, so a running routine is only flagged and
    // Advance ends it when the resume returns.
    if (state->running) state->stopRequested = true;
    else state->scheduler->End(*state);
}

void FrameScheduler::StopAllRoutines(Component& host) {
    for (size_t i = 0; i < _routines.size(); ++i) {
        // Refers to the shared state and not to the list element, so it stays good if the list
        // grows.
        detail::RoutineState& state = *_routines[i];
        if (state.finished || state.host.Get() != &host) continue;
        if (state.running) state.stopRequested = true;
        else End(state);
    }
}

void FrameScheduler::StepRoutines() {
    const std::int64_t frame = Frame();
    // Routines started during the pass have run already; they wait for the next one.
    const size_t count = _routines.size();
    for (size_t i = 0; i < count; ++i) {
        detail::RoutineState& state = *_routines[i];
        if (state.finished) continue;
        const Component* host = state.host.Get();
        if (host == nullptr || host->IsMarkedForDestroy() || host->GetDisableCount() != state.disableCount) {
            End(state);
            continue;
        }
        try {
            // Only the leaf's condition counts; the routines above it are waiting for the leaf.
            if (!state.leaf.promise()._wait.IsMet(frame)) continue;
        } catch (...) {
            // Reported before End, which resets the host that the log entry refers to.
            ReportException(state, std::current_exception());
            End(state);
            continue;
        }
        Advance(state);
    }
}

// Resumes the leaf until a wait holds it or the routine ends. When a root waits for a child, the
// child becomes the leaf and runs at once; if it finishes without an unmet wait, the root goes on
// in this same call.
void FrameScheduler::Advance(detail::RoutineState& state) {
    state.running = true;
    while (true) {
        const Routine::Handle leaf = state.leaf;
        Routine::promise_type& promise = leaf.promise();
        // What the last suspension left behind must not be read as the answer of the next one.
        promise._wait = WaitCondition();
        promise._operation.reset();
        promise._awaited = RoutineHandle();
        leaf.resume();
        // A stop requested during the resume comes first, so no further wait or nested routine is
        // taken up.
        if (state.stopRequested) break;

        if (leaf.done()) {
            if (promise._exception) {
                // An exception in a nested routine ends the whole nest; the parent is not resumed.
                ReportException(state, promise._exception);
                state.stopRequested = true;
                break;
            }
            const Routine::Handle parent = promise._parent;
            if (!parent) {
                state.stopRequested = true;
                break;
            }
            // The routine that waited for it goes on in the same frame.
            parent.promise()._child = {};
            // The parent's link was cleared first, so its frame does not free this one again.
            leaf.destroy();
            state.leaf = parent;
            continue;
        }
        if (promise._childPending) {
            promise._childPending = false;
            state.leaf = promise._child;
            continue;
        }
        bool met = false;
        try {
            met = promise._wait.IsMetAtOnce();
        } catch (...) {
            ReportException(state, std::current_exception());
            state.stopRequested = true;
            break;
        }
        // A wait met at once costs no frame.
        if (met) continue;
        promise._wait.Arm(Frame());
        break;
    }
    state.running = false;
    // The leaf is suspended or done by now, so its frame may be destroyed.
    if (state.stopRequested) End(state);
}

void FrameScheduler::End(detail::RoutineState& state) {
    if (state.finished) return;
    // Marked finished, with the root taken out, before the frame is destroyed: destructors in it
    // may ask to stop this routine again, and that call must return early. The state itself stays
    // listed until Compact.
    state.finished = true;
    _routinesEnded = true;
    const Routine::Handle root = std::exchange(state.root, {});
    state.leaf = {};
    state.host.Reset();
    // The root's frame frees the routines it nests.
    if (root) root.destroy();
}

void FrameScheduler::ReportException(detail::RoutineState& state, const std::exception_ptr& error) {
    std::string what = "unknown exception";
    try {
        // Rethrowing is the way to reach the message; anything not derived from std::exception
        // keeps the default text.
        std::rethrow_exception(error);
    } catch (const std::exception& exception) {
        what = exception.what();
    } catch (...) {
    }
    Log::Error("Exception in a routine: " + what, state.host.Get());
}

}  // namespace Engine
