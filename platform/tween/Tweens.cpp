/*
 * Runs all tweens and sequences from two pools of reusable slots that callers reach only through
 * index and generation handles. Update walks the list of top-level handles, advances each position
 * and passes it to Goto, which sets a tween's value or, for a sequence, brings each item to its
 * own local time, recursing into nested ones. Positions are absolute, so completing, looping and
 * playing backwards all use that same path. Killing only marks a slot dead; its storage is
 * recycled when the outermost Busy guard ends, so references held further up the call stack stay
 * usable while callbacks run. The state is one global without locks, so calls must not overlap
 * between threads.
 */
#include "platform/tween/Tweens.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <limits>
#include <memory>
#include <numbers>
#include <string>
#include <vector>

#include "platform/core/Log.h"

namespace Engine {

using TweenDetail::Handle;
using TweenDetail::Kind;

namespace {

constexpr std::uint32_t ChunkBits = 7;
constexpr std::uint32_t ChunkSize = 1u << ChunkBits;
constexpr int DefaultTweenCapacity = 256;
constexpr int DefaultSequenceCapacity = 128;
constexpr size_t ReservedItems = 8;  // per pooled sequence; more grows its list once
constexpr double Infinity = std::numeric_limits<double>::infinity();

// TweensState shared by tweens and sequences.
struct Core {
    // Compared with the handle's generation at each lookup. It is raised by a kill and kept
    // through recycling, so old handles never match the slot's next user until the counter has
    // gone all the way round.
    std::uint32_t generation = 1;
    bool alive = false;
    bool playing = true;
    bool started = false;  // delay passed once; start values are captured
    bool complete = false;
    bool autoKill = true;
    bool unscaled = false;
    // Set once the item belongs to a sequence. From then on Update, the kill searches and the
    // public Kill, Complete and Restart leave it to its parent.
    bool nested = false;
    // Lets a nested tween whose target is gone keep its place in the timeline without writing.
    bool targetGone = false;
    LoopType loopType = LoopType::Restart;
    int loops = 1;  // -1 = forever
    float delay = 0.0f;
    float duration = 0.0f;  // one loop
    float timeScale = 1.0f;
    Ease ease = Ease::OutQuad;
    float overshoot = DefaultBackOvershoot;
    // Kept as a double so that small frame deltas still add up correctly on long-running endless
    // tweens.
    double position = 0.0;  // since creation, delay included
    std::int64_t id = 0;
    // Tells an id of 0 from no id at all, so KillById(0) does not hit tweens that never got one.
    bool hasId = false;
    const void* target = nullptr;

    // Delay counts once and duration per loop: delay 0.5, duration 2 and 3 loops give 6.5.
    double Length() const { return loops < 0 ? Infinity : double(delay) + double(duration) * loops; }
};

// Kept after the per-step data in each slot: only OnUpdate is touched per frame.
struct Callbacks {
    TweenCallback onUpdate;
    TweenCallback onComplete;
    TweenCallback onKill;
    TweenCallback onStart;

    void Reset() {
        onStart.Reset();
        onUpdate.Reset();
        onComplete.Reset();
        onKill.Reset();
    }
};

enum class Mode : unsigned char { Lerp, Slerp, Punch, Shake };

struct TweenSlot {
    Core core;
    Mode mode = Mode::Lerp;
    // Read from the target on the first step past the delay, not at creation, so a delayed tween
    // begins from whatever the value is by then.
    glm::vec4 start{0.0f};
    glm::vec4 end{0.0f};  // the punch or shake strength for Mode::Punch and Mode::Shake
    int vibrato = 10;
    float elasticity = 1.0f;
    float randomness = 0.0f;  // Mode::Shake: degrees
    bool fadeOut = true;      // Mode::Shake
    std::uint32_t seed = 0;   // Mode::Shake: picks each swing's tilt
    TweenAccessor accessor;
    Callbacks callbacks;
};

enum class ItemKind : unsigned char { Tween, Sequence, Callback };

struct Item {
    ItemKind kind = ItemKind::Tween;
    bool fired = false;  // callbacks: already called in this loop
    float start = 0.0f;
    // Fixed when the item is added. RenderItems clamps the child's time to it, so later changes to
    // the child's delay or loops would not move the timeline.
    double span = 0.0;  // the nested item's Length()
    Handle child;
    TweenCallback callback;
};

struct SequenceSlot {
    // Start of the last tween or sequence added, which Join reuses; callbacks and intervals of
    // AppendInterval do not change it.
    Core core;
    float lastAddStart = 0.0f;
    // Where Append puts the next item: the end of the timeline, unless a
    // negative interval pulled it back so the next item overlaps.
    float appendAt = 0.0f;
    std::vector<Item> items;  // by start time; keeps its capacity across reuse
    Callbacks callbacks;
};

template <typename Slot>
struct Pool {
    // Slots live in fixed blocks that are never moved. Growing adds blocks, so a slot reference
    // held during a callback survives even if that callback creates enough tweens to enlarge the
    // pool.
    std::vector<std::unique_ptr<Slot[]>> chunks;
    std::vector<std::uint32_t> freeSlots;  // popped from the back, lowest index first
    std::uint32_t capacity = 0;
    int active = 0;

    // Index 300 is chunk 300 >> 7 = 2, slot 300 & 127 = 44. There is no check for liveness, so
    // this is for indices known to be valid; Find is for handles that come from outside.
    Slot& At(std::uint32_t index) { return chunks[index >> ChunkBits][index & (ChunkSize - 1)]; }

    Slot* Find(const Handle& handle) {
        if (handle.index >= capacity) return nullptr;
        Slot& slot = At(handle.index);
        return slot.core.alive && slot.core.generation == handle.generation ? &slot : nullptr;
    }

    void GrowTo(std::uint32_t wanted) {
        if (wanted <= capacity) return;
        const std::uint32_t chunkCount = (wanted + ChunkSize - 1) / ChunkSize;
        const std::uint32_t oldCapacity = capacity;
        while (chunks.size() < chunkCount) {
            chunks.push_back(std::make_unique<Slot[]>(ChunkSize));
            if constexpr (requires(Slot slot) { slot.items; })
                for (std::uint32_t i = 0; i < ChunkSize; ++i) chunks.back()[i].items.reserve(ReservedItems);
        }
        capacity = chunkCount * ChunkSize;
        std::vector<std::uint32_t> grown;
        grown.reserve(capacity);
        // New indices go in from high to low and the old free ones behind them, so popping from
        // the back uses up the old slots first and then the new ones in rising order.
        for (std::uint32_t i = capacity; i > oldCapacity; --i) grown.push_back(i - 1);
        grown.insert(grown.end(), freeSlots.begin(), freeSlots.end());
        freeSlots.swap(grown);
    }
};

struct TweensState {
    Pool<TweenSlot> tweens;
    Pool<SequenceSlot> sequences;
    std::vector<Handle> running;   // top-level tweens and sequences, oldest first
    std::vector<Handle> released;  // killed, storage not yet recycled
    int busy = 0;
    Ease defaultEase = Ease::OutQuad;

    void Reserve(int tweenCount, int sequenceCount) {
        // The defaults are a lower bound: asking for 10 tweens still gives 256. Pools never shrink
        // either, as GrowTo ignores smaller requests.
        tweenCount = std::max(tweenCount, DefaultTweenCapacity);
        sequenceCount = std::max(sequenceCount, DefaultSequenceCapacity);
        tweens.GrowTo(static_cast<std::uint32_t>(std::max(tweenCount, 0)));
        sequences.GrowTo(static_cast<std::uint32_t>(std::max(sequenceCount, 0)));
        const size_t total = size_t(tweens.capacity) + sequences.capacity;
        running.reserve(total);
        // A slot is in this list at most once before it is recycled, so with room for every slot a
        // kill never has to allocate here.
        released.reserve(total);
    }
};

// Constant-initialised: no start-up order to get wrong and no guard on each use.
constinit TweensState g_lib;

TweensState& Lib() { return g_lib; }

void EnsureStorage() {
    if (g_lib.tweens.capacity == 0) g_lib.Reserve(0, 0);
}

void RecycleSlot(Handle handle);

// Held by every entry point that may run callbacks; the outermost one
// recycles what was killed meanwhile.
struct Busy {
    Busy() { ++Lib().busy; }
    ~Busy() {
        TweensState& lib = Lib();
        // busy stays at 1 while the list is drained. Destroying a callback can run destructors of
        // its captures, and if those kill further tweens, their own guard sees 2 and leaves the
        // recycling to this loop, which then picks up the new entries.
        if (lib.busy == 1) {
            while (!lib.released.empty()) {
                const Handle handle = lib.released.back();
                lib.released.pop_back();
                RecycleSlot(handle);
            }
        }
        --lib.busy;
    }
    Busy(const Busy&) = delete;
    Busy& operator=(const Busy&) = delete;
};

// The gate for every handle: null for default, stale and killed ones. After anything that may run
// user code, look the core up again or test alive before going on.
Core* FindCore(const Handle& handle) {
    TweensState& lib = Lib();
    if (handle.kind == Kind::Tween) {
        TweenSlot* slot = lib.tweens.Find(handle);
        return slot ? &slot->core : nullptr;
    }
    SequenceSlot* slot = lib.sequences.Find(handle);
    return slot ? &slot->core : nullptr;
}

Callbacks* FindCallbacks(const Handle& handle) {
    TweensState& lib = Lib();
    if (handle.kind == Kind::Tween) {
        TweenSlot* slot = lib.tweens.Find(handle);
        return slot ? &slot->callbacks : nullptr;
    }
    SequenceSlot* slot = lib.sequences.Find(handle);
    return slot ? &slot->callbacks : nullptr;
}

void ResetCore(Core& core) {
    // Going back to the initial generation would make handles from the slot's earlier lives match
    // again.
    const std::uint32_t generation = core.generation;
    core = Core{};
    core.generation = generation;
}

// Shake and punch settings are left as they are; only those modes read them, and their factories
// set them anew. Callables must be destroyed here, or their captures would live on until the
// slot's next use.
void RecycleSlot(Handle handle) {
    TweensState& lib = Lib();
    if (handle.kind == Kind::Tween) {
        TweenSlot& slot = lib.tweens.At(handle.index);
        slot.accessor.Reset();
        slot.callbacks.Reset();
        ResetCore(slot.core);
        lib.tweens.freeSlots.push_back(handle.index);
    } else {
        SequenceSlot& slot = lib.sequences.At(handle.index);
        slot.items.clear();
        slot.lastAddStart = 0.0f;
        slot.appendAt = 0.0f;
        slot.callbacks.Reset();
        ResetCore(slot.core);
        lib.sequences.freeSlots.push_back(handle.index);
    }
}

void LogCallbackFailure(const char* what) { Log::Error(std::string("Tween callback failed: ") + what); }

void Invoke(TweenCallback& callback) {
    if (!callback) return;
    // An exception stops here and is only logged, so one failing callback cannot abort the update
    // of the remaining tweens or leave a step half done.
    try {
        callback();
    } catch (const std::exception& error) {
        LogCallbackFailure(error.what());
    } catch (...) {
        LogCallbackFailure("unknown exception");
    }
}

// Runs a stored callback from a local so that the callback may replace itself
// or kill its tween; it goes back unless replaced or killed meanwhile.
void Fire(const Handle& handle, TweenCallback Callbacks::*member) {
    Callbacks* callbacks = FindCallbacks(handle);
    if (callbacks == nullptr || !(callbacks->*member)) return;
    // While it runs, the member in the slot is empty. If the callback installs a new one, the slot
    // is no longer empty afterwards and the old callable is dropped at the end of this function.
    TweenCallback running = std::move(callbacks->*member);
    Invoke(running);
    callbacks = FindCallbacks(handle);
    if (callbacks != nullptr && !(callbacks->*member)) callbacks->*member = std::move(running);
}

void KillNow(const Handle& handle);

// ---- tweens ---------------------------------------------------------------

bool IsOdd(double loop) { return (static_cast<std::int64_t>(loop) & 1) != 0; }

// Runs `vibrato` full waves that fade out linearly. With vibrato 10 and t = 0.025 the sine is at
// its first peak, giving 0.975. Elasticity scales only the backward half of each wave, so 0 keeps
// the value from swinging past the start to the other side.
float PunchOffset(float t, int vibrato, float elasticity) {
    // Exact zeros at both ends, so the start value comes back without rounding residue from the
    // sine.
    if (t <= 0.0f || t >= 1.0f) return 0.0f;
    float wave = std::sin(2.0f * std::numbers::pi_v<float> * float(vibrato) * t);
    if (wave < 0.0f) wave *= elasticity;
    return (1.0f - t) * wave;
}

// A well-mixed value in [-1, 1] for (seed, swing, axis).
float SwingJitter(std::uint32_t seed, int swing, int axis) {
    std::uint32_t x = seed ^ (static_cast<std::uint32_t>(swing) * 0x9E3779B1u) ^ (static_cast<std::uint32_t>(axis) * 0x85EBCA77u);
    x ^= x >> 16;
    x *= 0x7FEB352Du;
    x ^= x >> 15;
    x *= 0x846CA68Bu;
    x ^= x >> 16;
    return static_cast<float>(x) / 4294967295.0f * 2.0f - 1.0f;
}

// `vibrato` swings, each the opposite way of the one before, back at the
// start value at both ends; randomness tilts each swing's axes by up to that
// many degrees, and fade-out shrinks the swings towards the end.
glm::vec4 ShakeOffset(const TweenSlot& slot, float t) {
    if (t <= 0.0f || t >= 1.0f) return glm::vec4(0.0f);
    const float phase = t * float(slot.vibrato);
    const int swing = static_cast<int>(phase);
    // With 10 swings, t = 0.25 gives phase 2.5: swing 2 at its positive peak, scaled by 0.75 with
    // fade-out. Phase 3.5 is the negative peak of swing 3. The tilt changes only at whole phases,
    // where the sine crosses zero, so the change causes no visible jump.
    const float wave = std::sin(std::numbers::pi_v<float> * phase) * (slot.fadeOut ? 1.0f - t : 1.0f);
    glm::vec4 offset = slot.end * wave;
    if (slot.randomness > 0.0f) {
        const float maxTilt = glm::radians(std::min(slot.randomness, 180.0f));
        // Each axis is shortened by its own factor, which is what turns the direction. Up to 90
        // degrees the cosine stays at or above 0; beyond that an axis may also flip its sign.
        for (int axis = 0; axis < 4; ++axis) offset[axis] *= std::cos(maxTilt * SwingJitter(slot.seed, swing, axis));
    }
    return offset;
}

// An exception is logged but reported as true, so the tween carries on. Only a false from the
// accessor itself means that the target is gone.
bool Access(TweenSlot& slot, bool write, glm::vec4& value) {
    try {
        return slot.accessor(write, value);
    } catch (const std::exception& error) {
        LogCallbackFailure(error.what());
    } catch (...) {
        LogCallbackFailure("unknown exception");
    }
    return true;
}

void TargetGone(const Handle& handle, TweenSlot& slot) {
    slot.core.targetGone = true;
    // A nested tween must not be killed alone, because its sequence still refers to it. It stays
    // alive with the flag set, and Apply skips its writes.
    if (!slot.core.nested) KillNow(handle);
}

// Writes the value at eased progress p; false when the tween died doing so.
bool Apply(const Handle& handle, TweenSlot& slot, float p) {
    if (slot.core.targetGone) return true;
    glm::vec4 value;
    switch (slot.mode) {
        case Mode::Lerp:
            // The ends are returned as stored instead of computed, so a finished tween sits
            // exactly on its end value. Back and elastic curves give p outside [0, 1], and the
            // formula then simply runs past the ends.
            value = p == 0.0f ? slot.start : p == 1.0f ? slot.end : slot.start + (slot.end - slot.start) * p;
            break;
        case Mode::Slerp: {
            if (p == 0.0f || p == 1.0f) {
                value = p == 0.0f ? slot.start : slot.end;
                break;
            }
            const glm::quat from(slot.start.w, slot.start.x, slot.start.y, slot.start.z);
            const glm::quat to(slot.end.w, slot.end.x, slot.end.y, slot.end.z);
            const glm::quat q = glm::slerp(from, to, p);
            value = {q.x, q.y, q.z, q.w};
            break;
        }
        case Mode::Punch: value = slot.start + slot.end * PunchOffset(p, slot.vibrato, slot.elasticity); break;
        case Mode::Shake: value = slot.start + ShakeOffset(slot, p); break;
    }
    if (!Access(slot, true, value)) {
        TargetGone(handle, slot);
        return slot.core.alive;
    }
    // The setter is user code and may have killed this tween, so the handle is looked up again.
    return FindCore(handle) != nullptr;
}

// A tween's or a sequence's step once its values are set: the update
// callback, then the complete flag (the complete callback once per reaching the end).
void TweensFinishGoto(const Handle& handle, Core& core, bool reachedEnd, bool ownCallbacks) {
    // The core reference stays usable even if the callback kills the tween: its slot is not
    // recycled before the outermost Busy ends, and until then alive reads false.
    if (ownCallbacks) {
        Fire(handle, &Callbacks::onUpdate);
        if (!core.alive) return;
    }
    if (!reachedEnd) {
        core.complete = false;
    } else if (!core.complete) {
        // Set before the callback runs, so that a Restart from inside it can clear the flag again.
        // The caller then finds the tween incomplete and does not auto-kill it.
        core.complete = true;
        if (ownCallbacks) Fire(handle, &Callbacks::onComplete);
    }
}

void GotoTween(const Handle& handle, TweenSlot& slot, double position, bool ownCallbacks) {
    Core& core = slot.core;
    // No movement means no write and no callbacks. This also keeps a finished item of a sequence
    // from overwriting a later item that drives the same property, since it is sent to the same
    // final position at each step.
    if (core.started && position == core.position) return;
    core.position = position;
    if (position < core.delay) {
        // Only a sequence playing backwards brings a started tween back here.
        if (core.started) {
            core.complete = false;
            Apply(handle, slot, 0.0f);
        }
        return;
    }
    if (!core.started) {
        // Set once and kept through rewinds, so the start value is captured a single time and
        // every replay begins from the same place.
        core.started = true;
        if (!Access(slot, false, slot.start)) {
            TargetGone(handle, slot);
            return;
        }
        if (ownCallbacks) {
            Fire(handle, &Callbacks::onStart);
            if (!core.alive) return;
        }
    }
    const double t = position - core.delay;
    const bool yoyo = core.loopType == LoopType::Yoyo;
    bool reachedEnd = false;
    float progress = 1.0f;
    // A tween without duration counts as finished as soon as its delay is over, even when it loops
    // forever; this also keeps the division below away from zero.
    if (core.duration <= 0.0f || (core.loops > 0 && position >= core.Length())) {
        reachedEnd = true;
        // A yoyo tween with an even number of loops finishes on its way back, so 2 loops end at
        // the start value and 3 at the end value.
        progress = yoyo && core.loops > 0 && core.loops % 2 == 0 ? 0.0f : 1.0f;
    } else {
        const double loops = t / core.duration;
        const double loop = std::floor(loops);
        float n = float(loops - loop);
        // The flip comes before the easing, so the way back retraces the same curve. With duration
        // 2, t = 3.5 is 1.75 loops: loop 1 is backward, n = 0.75 becomes 0.25.
        if (yoyo && IsOdd(loop)) n = 1.0f - n;
        progress = EvaluateEase(core.ease, n, core.overshoot);
    }
    if (!Apply(handle, slot, progress)) return;
    TweensFinishGoto(handle, core, reachedEnd, ownCallbacks);
}

// ---- sequences ------------------------------------------------------------

void Goto(const Handle& handle, double position, bool ownCallbacks, bool innerCallbacks);

// Back to the start values without callbacks, latest item first.
void Rewind(const Handle& handle);

void RewindItems(SequenceSlot& slot) {
    // Two items may drive the same property. If A moves it from 0 to 5 and B then from 5 to 9, B
    // has to write its 5 first and A its 0 last; the other order would leave the property at 5.
    for (size_t i = slot.items.size(); i-- > 0;) {
        Item& item = slot.items[i];
        if (item.kind == ItemKind::Callback) item.fired = false;
        else Rewind(item.child);
    }
}

void Rewind(const Handle& handle) {
    TweensState& lib = Lib();
    if (handle.kind == Kind::Tween) {
        TweenSlot* slot = lib.tweens.Find(handle);
        // An item that was never reached has no captured start value, so there is nothing to put
        // back.
        if (slot == nullptr || !slot->core.started) return;
        if (slot->core.position == 0.0 && !slot->core.complete) return;
        slot->core.position = 0.0;
        slot->core.complete = false;
        Apply(handle, *slot, 0.0f);
        return;
    }
    SequenceSlot* slot = lib.sequences.Find(handle);
    if (slot == nullptr || !slot->core.started) return;
    slot->core.position = 0.0;
    slot->core.complete = false;
    // Sequences capture nothing at start, so the next visit replays callbacks at time 0.
    slot->core.started = false;
    RewindItems(*slot);
}

// Brings every item to the sequence-local time `local` of loop `loop`.
bool RenderItems(SequenceSlot& slot, double local, double loop, bool innerCallbacks) {
    const Core& core = slot.core;
    // Backward loops are rendered by mirroring the time: with duration 4 and local time 1 the
    // items see time 3.
    const bool mirrored = core.loopType == LoopType::Yoyo && IsOdd(loop);
    const bool loopEnd = local >= double(core.duration);
    // The end of a forward loop brings every item to its own end, whatever rounding or ease says.
    const bool forwardEnd = loopEnd && !mirrored;
    double at = mirrored ? double(core.duration) - local : local;
    if (loopEnd) at = mirrored ? 0.0 : double(core.duration);
    else if (core.ease != Ease::Linear && core.duration > 0.0f)
        at = double(EvaluateEase(core.ease, float(at / core.duration), core.overshoot)) * core.duration;
    for (size_t i = 0; i < slot.items.size(); ++i) {
        Item& item = slot.items[i];
        if (item.kind == ItemKind::Callback) {
            // Going backwards, a callback is reached once the playhead has come down to its start.
            // The fired flag keeps it from running again on the following steps of the same loop.
            const bool reached = forwardEnd || (mirrored ? at <= item.start : at >= item.start);
            if (reached && !item.fired) {
                // Marked even when inner callbacks are off, so a completion that suppresses them
                // does not leave them waiting to run later in this loop.
                item.fired = true;
                if (innerCallbacks) {
                    Invoke(item.callback);
                    if (!core.alive) return false;
                }
            }
            continue;
        }
        // At the forward end the span is used directly, since at - item.start could fall slightly
        // short of it through rounding and leave the child incomplete.
        double childLocal = forwardEnd ? item.span : at - item.start;
        if (childLocal < 0.0) {
            // The playhead is before this item. Going backwards this restores its start value; for
            // an item not reached yet it does nothing.
            Rewind(item.child);
            continue;
        }
        if (childLocal > item.span) childLocal = item.span;
        // What is inner for this sequence is the child's own, so the one flag decides both for the
        // child and everything below it.
        Goto(item.child, childLocal, innerCallbacks, innerCallbacks);
        // The child may have run a callback that killed this sequence; false tells the caller to
        // stop touching it.
        if (!core.alive) return false;
    }
    return true;
}

void GotoSequence(const Handle& handle, SequenceSlot& slot, double position, bool ownCallbacks,
                  bool innerCallbacks) {
    Core& core = slot.core;
    if (core.started && position == core.position) return;
    const double previous = core.position;
    core.position = position;
    if (position < core.delay) {
        if (core.started) {
            core.complete = false;
            RewindItems(slot);
        }
        return;
    }
    const bool starting = !core.started;
    core.started = true;
    if (starting && ownCallbacks) {
        Fire(handle, &Callbacks::onStart);
        if (!core.alive) return;
    }
    const double duration = core.duration;
    const double t = position - core.delay;
    // Time spent in the delay counts as 0, so coming out of the delay is treated as being in loop
    // 0.
    const double previousT = std::max(0.0, previous - core.delay);
    bool reachedEnd = false;
    double loop = 0.0;
    double previousLoop = 0.0;
    double local = 0.0;
    if (duration <= 0.0) {
        reachedEnd = true;
    } else {
        const bool finite = core.loops > 0;
        if (finite && position >= core.Length()) {
            reachedEnd = true;
            // The very end is shown as the end of the last loop, not as time 0 of a loop that does
            // not exist. With duration 2 and 3 loops, position 6 becomes loop 2 at local time 2.
            loop = core.loops - 1;
            local = duration;
        } else {
            loop = std::floor(t / duration);
            local = t - loop * duration;
        }
        previousLoop = std::floor(previousT / duration);
        // The previous position may have been the very end, where the division gives one loop too
        // many: 6 / 2 = 3 is brought back to 2.
        if (finite) previousLoop = std::min(previousLoop, double(core.loops - 1));
    }
    if (loop < previousLoop) {
        // Moved back across loops (inside a yoyo parent): replay this loop from its start.
        RewindItems(slot);
    } else if (loop > previousLoop) {
        // The loop being left is played to its end first, so callbacks and end values between the
        // last step and the turn are not lost. With duration 1, a step from 0.9 to 1.2 renders
        // loop 0 at 1 and then loop 1 at 0.2.
        if (!RenderItems(slot, duration, previousLoop, innerCallbacks)) return;
        if (core.loopType == LoopType::Restart) {
            RewindItems(slot);
        } else {
            // In a yoyo sequence the items already stand where the next loop begins, so only the
            // callbacks are made ready again.
            for (Item& item : slot.items) item.fired = false;
        }
    }
    if (!RenderItems(slot, local, loop, innerCallbacks)) return;
    TweensFinishGoto(handle, core, reachedEnd, ownCallbacks);
}

void Goto(const Handle& handle, double position, bool ownCallbacks, bool innerCallbacks) {
    TweensState& lib = Lib();
    if (handle.kind == Kind::Tween) {
        if (TweenSlot* slot = lib.tweens.Find(handle)) GotoTween(handle, *slot, position, ownCallbacks);
    } else if (SequenceSlot* slot = lib.sequences.Find(handle)) {
        GotoSequence(handle, *slot, position, ownCallbacks, innerCallbacks);
    }
}

// ---- life -----------------------------------------------------------------

void KillNow(const Handle& handle) {
    TweensState& lib = Lib();
    Core* core = FindCore(handle);
    if (core == nullptr) return;
    // Dead and with a new generation before any user code runs: a second kill from within onKill
    // finds nothing, and BuildableSequence refuses to change the item list being walked below.
    core->alive = false;
    // 0 is skipped on wrap-around because it marks a default handle.
    if (++core->generation == 0) core->generation = 1;
    lib.released.push_back(handle);
    Callbacks* callbacks = nullptr;
    if (handle.kind == Kind::Tween) {
        --lib.tweens.active;
        // Find would fail for this handle now, so the slot is reached by its index.
        callbacks = &lib.tweens.At(handle.index).callbacks;
    } else {
        --lib.sequences.active;
        SequenceSlot& slot = lib.sequences.At(handle.index);
        // Children go first, so their onKill callbacks run before the one of the sequence.
        for (Item& item : slot.items)
            if (item.kind != ItemKind::Callback) KillNow(item.child);
        callbacks = &slot.callbacks;
    }
    TweenCallback onKill = std::move(callbacks->onKill);
    Invoke(onKill);
}

template <typename Slot>
Slot& Allocate(Pool<Slot>& pool, Kind kind, Handle& handle) {
    // Storage is created on first use, which means that a capacity set beforehand is respected.
    EnsureStorage();
    if (pool.freeSlots.empty()) {
        const std::uint32_t old = pool.capacity;
        TweensState& lib = Lib();
        // Only the exhausted pool is doubled, for example from 256 to 512 tweens; the other one is
        // passed its present size and stays as it is.
        const int tweens = int(lib.tweens.capacity) * (kind == Kind::Tween ? 2 : 1);
        const int sequences = int(lib.sequences.capacity) * (kind == Kind::Sequence ? 2 : 1);
        lib.Reserve(tweens, sequences);
        Log::Warning(std::string("Tweens: ") + (kind == Kind::Tween ? "tween" : "sequence") + " capacity of " +
                     std::to_string(old) + " reached; raised to " + std::to_string(pool.capacity) + ".");
    }
    const std::uint32_t index = pool.freeSlots.back();
    pool.freeSlots.pop_back();
    Slot& slot = pool.At(index);
    slot.core.alive = true;
    ++pool.active;
    handle = Handle{index, slot.core.generation, kind};
    // Every new handle starts out as top-level. If it is nested later, the next Update drops it
    // from this list.
    Lib().running.push_back(handle);
    return slot;
}

// Sets the fields that all modes need; the punch and shake factories add their own afterwards. A
// negative duration counts as 0, and the target is not read yet.
Handle NewTween(Mode mode, TweenAccessor&& accessor, const glm::vec4& end, float duration, Ease ease) {
    Handle handle;
    TweenSlot& slot = Allocate(Lib().tweens, Kind::Tween, handle);
    slot.mode = mode;
    slot.end = end;
    slot.accessor = std::move(accessor);
    slot.core.duration = std::max(duration, 0.0f);
    slot.core.ease = ease;
    return handle;
}

void InsertItem(SequenceSlot& slot, Item&& item) {
    // upper_bound places an item behind those with the same start, so items at equal times run in
    // the order in which they were added.
    auto at = std::upper_bound(slot.items.begin(), slot.items.end(), item.start,
                               [](float start, const Item& other) { return start < other.start; });
    slot.items.insert(at, std::move(item));
}

SequenceSlot* BuildableSequence(const Handle& handle) {
    SequenceSlot* slot = Lib().sequences.Find(handle);
    if (slot == nullptr) return nullptr;
    // position > 0 also catches a sequence that is still in its delay. A nested one is closed
    // because its parent has already stored its length.
    if (slot->core.started || slot->core.position > 0.0 || slot->core.nested) {
        Log::Warning("Sequence: items can only be added before the sequence starts and before it is nested.");
        return nullptr;
    }
    return slot;
}

// Negative, infinite and NaN times all become 0, which keeps them out of the position arithmetic.
float SanitizedTime(float seconds) { return std::isfinite(seconds) && seconds > 0.0f ? seconds : 0.0f; }

}  // namespace

// ---- handle operations ----------------------------------------------------

namespace TweenDetail {

bool IsActive(Handle handle) { return FindCore(handle) != nullptr; }

bool IsPlaying(Handle handle) {
    const Core* core = FindCore(handle);
    return core != nullptr && core->playing && !core->complete;
}

bool IsComplete(Handle handle) {
    const Core* core = FindCore(handle);
    return core != nullptr && core->complete;
}

void SetDelay(Handle handle, float seconds) {
    if (Core* core = FindCore(handle)) core->delay = SanitizedTime(seconds);
}

float GetDelay(Handle handle) {
    const Core* core = FindCore(handle);
    return core ? core->delay : 0.0f;
}

void SetLoops(Handle handle, int loops, LoopType type) {
    Core* core = FindCore(handle);
    if (core == nullptr) return;
    core->loops = loops < 0 ? -1 : loops == 0 ? 1 : loops;
    core->loopType = type;
}

int GetLoops(Handle handle) {
    const Core* core = FindCore(handle);
    return core ? core->loops : 0;
}

void SetEase(Handle handle, Ease ease) {
    Core* core = FindCore(handle);
    if (core == nullptr) return;
    // Unset is resolved here and not at evaluation, so a later change of the default ease does not
    // affect tweens that already exist.
    if (ease == Ease::Unset) ease = handle.kind == Kind::Tween ? Lib().defaultEase : Ease::Linear;
    core->ease = ease;
}

void SetEaseOvershoot(Handle handle, float overshoot) {
    if (Core* core = FindCore(handle)) core->overshoot = std::isfinite(overshoot) ? overshoot : DefaultBackOvershoot;
}

Ease GetEase(Handle handle) {
    const Core* core = FindCore(handle);
    return core ? core->ease : Ease::Unset;
}

float GetEaseOvershoot(Handle handle) {
    const Core* core = FindCore(handle);
    return core ? core->overshoot : DefaultBackOvershoot;
}

void SetUnscaled(Handle handle, bool unscaled) {
    if (Core* core = FindCore(handle)) core->unscaled = unscaled;
}

bool IsUnscaled(Handle handle) {
    const Core* core = FindCore(handle);
    return core != nullptr && core->unscaled;
}

void SetTimeScale(Handle handle, float scale) {
    // A scale of 0 freezes the tween without pausing it: IsPlaying still answers true.
    if (Core* core = FindCore(handle)) core->timeScale = std::isfinite(scale) && scale > 0.0f ? scale : 0.0f;
}

float GetTimeScale(Handle handle) {
    const Core* core = FindCore(handle);
    return core ? core->timeScale : 0.0f;
}

void SetAutoKill(Handle handle, bool autoKill) {
    if (Core* core = FindCore(handle)) core->autoKill = autoKill;
}

void SetId(Handle handle, std::int64_t id) {
    if (Core* core = FindCore(handle)) {
        core->id = id;
        core->hasId = true;
    }
}

void SetTarget(Handle handle, const void* target) {
    if (Core* core = FindCore(handle)) core->target = target;
}

const void* GetTarget(Handle handle) {
    const Core* core = FindCore(handle);
    return core ? core->target : nullptr;
}

void SetCallback(Handle handle, Callback which, TweenCallback&& callback) {
    Callbacks* callbacks = FindCallbacks(handle);
    if (callbacks == nullptr) return;
    switch (which) {
        case Callback::Update: callbacks->onUpdate = std::move(callback); break;
        case Callback::Complete: callbacks->onComplete = std::move(callback); break;
        case Callback::Kill: callbacks->onKill = std::move(callback); break;
        case Callback::Start: callbacks->onStart = std::move(callback); break;
    }
}

void Complete(Handle handle, bool withCallbacks) {
    Busy busy;
    Core* core = FindCore(handle);
    // An endless tween has an infinite length and so no end to jump to.
    if (core == nullptr || core->complete || core->loops < 0) return;
    if (core->nested) {
        Log::Warning("Tween: a tween inside a sequence completes with its sequence.");
        return;
    }
    // Works from any state, also paused or still in the delay: the step then captures the start
    // value and writes the end value in one go.
    Goto(handle, core->Length(), true, withCallbacks);
    // Looked up again, since the callbacks may have killed the tween, or restarted it and so
    // cleared complete.
    core = FindCore(handle);
    if (core != nullptr && core->complete && core->autoKill) KillNow(handle);
}

void Kill(Handle handle, bool complete) {
    Busy busy;
    const Core* core = FindCore(handle);
    if (core == nullptr) return;
    if (core->nested) {
        Log::Warning("Tween: a tween inside a sequence is killed with its sequence.");
        return;
    }
    // With auto-kill on, Complete has already killed the tween; the KillNow below then finds a
    // stale handle and does nothing.
    if (complete) Complete(handle, true);
    KillNow(handle);
}

void Restart(Handle handle, bool includeDelay) {
    Busy busy;
    Core* core = FindCore(handle);
    if (core == nullptr) return;
    if (core->nested) {
        Log::Warning("Tween: a tween inside a sequence restarts with its sequence.");
        return;
    }
    Rewind(handle);
    // Rewind may kill the tween if its target is gone. The pointer still leads to the slot,
    // because recycling waits for the guard above, and what is written here is reset then. Without
    // the delay, the position starts right where the delay ends.
    core->position = includeDelay ? 0.0 : double(core->delay);
    core->complete = false;
    core->playing = true;
}

void Pause(Handle handle) {
    if (Core* core = FindCore(handle)) core->playing = false;
}

void Play(Handle handle) {
    if (Core* core = FindCore(handle)) core->playing = true;
}

float Duration(Handle handle, bool includeLoops) {
    const Core* core = FindCore(handle);
    if (core == nullptr) return 0.0f;
    if (!includeLoops) return core->duration;
    return core->loops < 0 ? std::numeric_limits<float>::infinity() : core->duration * float(core->loops);
}

float Elapsed(Handle handle, bool includeLoops) {
    const Core* core = FindCore(handle);
    if (core == nullptr) return 0.0f;
    const double t = std::max(0.0, core->position - core->delay);
    if (includeLoops || core->duration <= 0.0f) return float(t);
    // At the end the remainder would be 0, so a completed tween reports its full duration instead.
    // Before that, duration 2 and 5 seconds give 1.
    if (core->complete) return core->duration;
    return float(std::fmod(t, double(core->duration)));
}

void Insert(Handle sequence, float atSeconds, Handle child, bool join) {
    SequenceSlot* slot = BuildableSequence(sequence);
    if (slot == nullptr) return;
    Core* childCore = FindCore(child);
    // The child must be untouched, because its time is dictated by the sequence from now on. As a
    // nested sequence takes no more items, sequences cannot end up containing each other in a
    // ring.
    if (childCore == nullptr || childCore->nested || childCore->started || childCore->position > 0.0 ||
        child == sequence) {
        Log::Warning("Sequence: only a new tween that is in no sequence can be added.");
        return;
    }
    if (childCore->loops < 0) {
        Log::Warning("Sequence: a nested tween cannot loop forever; it plays once.");
        // An infinite span would make the length of the whole sequence infinite, so it has to be
        // settled before Length() is read below.
        childCore->loops = 1;
    }
    childCore->nested = true;
    const float start = join ? slot->lastAddStart : SanitizedTime(atSeconds);
    Item item;
    item.kind = child.kind == Kind::Tween ? ItemKind::Tween : ItemKind::Sequence;
    item.start = start;
    item.span = childCore->Length();
    item.child = child;
    slot->lastAddStart = start;
    // The timeline only grows: an item at 1 with a span of 2.5 extends a shorter one to 3.5, while
    // one that fits inside changes nothing.
    slot->core.duration = std::max(slot->core.duration, float(start + item.span));
    // Kept apart from the duration: if an interval of -1 pulled it from 3 to 2, a child of 0.5
    // seconds appended there moves it to 2.5 while the duration stays 3.
    slot->appendAt = std::max(slot->appendAt, float(start + item.span));
    InsertItem(*slot, std::move(item));
}

void InsertCallback(Handle sequence, float atSeconds, bool append, TweenCallback&& callback) {
    SequenceSlot* slot = BuildableSequence(sequence);
    if (slot == nullptr) return;
    Item item;
    item.kind = ItemKind::Callback;
    // A callback takes no time, but one placed past the end still extends the timeline so that the
    // playhead can reach it.
    item.start = append ? slot->appendAt : SanitizedTime(atSeconds);
    item.callback = std::move(callback);
    slot->core.duration = std::max(slot->core.duration, item.start);
    slot->appendAt = std::max(slot->appendAt, item.start);
    InsertItem(*slot, std::move(item));
}

float AppendPosition(Handle sequence) {
    const SequenceSlot* slot = Lib().sequences.Find(sequence);
    return slot ? slot->appendAt : 0.0f;
}

void AppendInterval(Handle sequence, float seconds) {
    SequenceSlot* slot = BuildableSequence(sequence);
    if (slot == nullptr || !std::isfinite(seconds)) return;
    // A negative interval moves only the append point back (never before 0):
    // items already placed keep their times and the timeline its length.
    slot->appendAt = std::max(slot->appendAt + seconds, 0.0f);
    slot->core.duration = std::max(slot->core.duration, slot->appendAt);
}

void PrependInterval(Handle sequence, float seconds) {
    SequenceSlot* slot = BuildableSequence(sequence);
    if (slot == nullptr) return;
    const float shift = SanitizedTime(seconds);
    // All starts shift by the same amount, so the list stays sorted without a new sort.
    for (Item& item : slot->items) item.start += shift;
    slot->lastAddStart += shift;
    slot->appendAt += shift;
    slot->core.duration += shift;
}

}  // namespace TweenDetail

// ---- manager --------------------------------------------------------------

void Tweens::SetCapacity(int tweens, int sequences) { Lib().Reserve(tweens, sequences); }

int Tweens::TweenCapacity() {
    // Makes the answer the real capacity even before the first tween exists, instead of 0.
    EnsureStorage();
    return int(Lib().tweens.capacity);
}

int Tweens::SequenceCapacity() {
    EnsureStorage();
    return int(Lib().sequences.capacity);
}
int Tweens::ActiveTweenCount() { return Lib().tweens.active; }
int Tweens::ActiveSequenceCount() { return Lib().sequences.active; }

Ease Tweens::DefaultEase() { return Lib().defaultEase; }

// The default is never Unset, so resolving an unset ease through it always gives a real curve.
void Tweens::SetDefaultEase(Ease ease) { Lib().defaultEase = ease == Ease::Unset ? Ease::OutQuad : ease; }

Tween Tweens::Create(TweenBlend blend, TweenAccessor accessor, const glm::vec4& end, float duration) {
    const Mode mode = blend == TweenBlend::Slerp ? Mode::Slerp : Mode::Lerp;
    return Tween(NewTween(mode, std::move(accessor), end, duration, Lib().defaultEase));
}

Tween Tweens::CreatePunch(TweenAccessor accessor, const glm::vec4& punch, float duration, int vibrato,
                          float elasticity) {
    // Linear, because PunchOffset already shapes the movement over time; an ease set later warps
    // that time.
    const Handle handle = NewTween(Mode::Punch, std::move(accessor), punch, duration, Ease::Linear);
    TweenSlot& slot = Lib().tweens.At(handle.index);
    slot.vibrato = std::max(vibrato, 1);
    slot.elasticity = std::clamp(elasticity, 0.0f, 1.0f);
    return Tween(handle);
}

Tween Tweens::CreateShake(TweenAccessor accessor, const glm::vec4& strength, float duration, int vibrato,
                          float randomness, bool fadeOut) {
    const Handle handle = NewTween(Mode::Shake, std::move(accessor), strength, duration, Ease::Linear);
    TweenSlot& slot = Lib().tweens.At(handle.index);
    slot.vibrato = std::max(vibrato, 1);
    slot.randomness = std::max(randomness, 0.0f);
    slot.fadeOut = fadeOut;
    // Mixes in the generation, so successive shakes in the same slot get different seeds.
    slot.seed = handle.index * 0x9E3779B1u ^ handle.generation;
    return Tween(handle);
}

Sequence Tweens::NewSequence() {
    Handle handle;
    SequenceSlot& slot = Allocate(Lib().sequences, Kind::Sequence, handle);
    // A fresh core defaults to OutQuad, which would bend the whole timeline and ease the tweens
    // inside it a second time.
    slot.core.ease = Ease::Linear;
    return Sequence(handle);
}

void Tweens::Update(float scaledDelta, float unscaledDelta) {
    TweensState& lib = Lib();
    // An update nested in another would compact the running list while the outer one is still
    // walking it.
    if (lib.busy > 0) {
        Log::Error("Tweens::Update called from a tween callback; ignored.");
        return;
    }
    Busy busy;
    // Callbacks may append to the list, so it is walked by index up to the size at the start;
    // tweens they create take their first step in the next update.
    const size_t count = lib.running.size();
    size_t kept = 0;
    for (size_t i = 0; i < count; ++i) {
        const Handle handle = lib.running[i];
        Core* core = FindCore(handle);
        if (core == nullptr || core->nested) continue;
        // Survivors are moved forward in place, which keeps the oldest first. A tween killed later
        // in this same pass leaves the list in the next update.
        lib.running[kept++] = handle;
        if (!core->playing || core->complete) continue;
        double delta = double(core->unscaled ? unscaledDelta : scaledDelta) * core->timeScale;
        // Written as a negated test so that NaN ends up as 0 too, not just negative deltas.
        if (!(delta > 0.0)) delta = 0.0;
        // Capping at the length makes the last step land exactly on the end, however long the
        // frame was.
        const double position = std::min(core->position + delta, core->Length());
        Goto(handle, position, true, true);
        core = FindCore(handle);
        if (core != nullptr && core->complete && core->autoKill) KillNow(handle);
    }
    // Tweens made by callbacks during this update stay queued behind the survivors.
    lib.running.erase(lib.running.begin() + std::ptrdiff_t(kept), lib.running.begin() + std::ptrdiff_t(count));
}

namespace {

template <typename Match>
int KillMatching(Match match, bool complete) {
    Busy busy;
    TweensState& lib = Lib();
    int killed = 0;
    // Tweens created by callbacks of the ones being killed lie beyond this count and are spared.
    const size_t count = lib.running.size();
    for (size_t i = 0; i < count; ++i) {
        const Handle handle = lib.running[i];
        const Core* core = FindCore(handle);
        if (core == nullptr || core->nested || !match(*core)) continue;
        TweenDetail::Kill(handle, complete);
        ++killed;
    }
    return killed;
}

}  // namespace

int Tweens::Kill(const void* target, bool complete) {
    // Null is what a tween without a target holds, so searching for it would kill all of those.
    if (target == nullptr) return 0;
    return KillMatching([target](const Core& core) { return core.target == target; }, complete);
}

int Tweens::KillById(std::int64_t id, bool complete) {
    return KillMatching([id](const Core& core) { return core.hasId && core.id == id; }, complete);
}

int Tweens::KillAll(bool complete) {
    return KillMatching([](const Core&) { return true; }, complete);
}

bool Tweens::IsTweening(const void* target) {
    if (target == nullptr) return false;
    // Looks at top-level entries only: for tweens inside a sequence, the target set on the
    // sequence itself is what counts. A tween waiting in its delay is included.
    for (const Handle& handle : Lib().running) {
        const Core* core = FindCore(handle);
        if (core != nullptr && !core->nested && core->target == target && core->playing && !core->complete)
            return true;
    }
    return false;
}

void Tweens::Reset() {
    TweensState& lib = Lib();
    if (lib.busy > 0) {
        Log::Error("Tweens::Reset called from a tween callback; ignored.");
        return;
    }
    Busy busy;
    // Kills without running any callback. Each live slot is visited directly, nested ones
    // included, so there is no need to follow a sequence to its children.
    auto drop = [&lib](Core& core, Handle handle) {
        if (!core.alive) return;
        core.alive = false;
        if (++core.generation == 0) core.generation = 1;
        // The handle carries generation 0, which is enough here because RecycleSlot uses only
        // index and kind. The recycling itself happens when the guard above ends; the pools keep
        // their capacity.
        lib.released.push_back(handle);
    };
    for (std::uint32_t i = 0; i < lib.tweens.capacity; ++i)
        drop(lib.tweens.At(i).core, Handle{i, 0, Kind::Tween});
    for (std::uint32_t i = 0; i < lib.sequences.capacity; ++i)
        drop(lib.sequences.At(i).core, Handle{i, 0, Kind::Sequence});
    lib.tweens.active = 0;
    lib.sequences.active = 0;
    lib.running.clear();
    lib.defaultEase = Ease::OutQuad;
}

}  // namespace Engine
