#pragma once

#include <cstdint>
#include <utility>

#include "platform/tween/Ease.h"
#include "platform/tween/LoopType.h"
#include "platform/tween/SmallFunction.h"

namespace Engine {

// Callback of a tween or sequence. Captures up to 48 bytes are stored inline
// in the pooled slot; a larger capture costs one heap allocation when set.
using TweenCallback = SmallFunction<void(), 48>;

namespace TweenDetail {

enum class Kind : std::uint8_t { Tween = 0, Sequence = 1 };
enum class Callback : std::uint8_t { Update = 0, Complete = 1, Kill = 2, Start = 3 };

// Slot index plus the slot's generation when the handle was made; generation
// 0 is never issued, so a default handle is always inactive.
struct Handle {
    std::uint32_t index = 0;
    std::uint32_t generation = 0;
    Kind kind = Kind::Tween;

    friend bool operator==(const Handle&, const Handle&) = default;
};

bool IsActive(Handle handle);
bool IsPlaying(Handle handle);
bool IsComplete(Handle handle);
void SetDelay(Handle handle, float seconds);
float GetDelay(Handle handle);
void SetLoops(Handle handle, int loops, LoopType type);
int GetLoops(Handle handle);
void SetEase(Handle handle, Ease ease);
void SetEaseOvershoot(Handle handle, float overshoot);
Ease GetEase(Handle handle);
float GetEaseOvershoot(Handle handle);
void SetUnscaled(Handle handle, bool unscaled);
bool IsUnscaled(Handle handle);
void SetTimeScale(Handle handle, float scale);
float GetTimeScale(Handle handle);
void SetAutoKill(Handle handle, bool autoKill);
void SetId(Handle handle, std::int64_t id);
void SetTarget(Handle handle, const void* target);
const void* GetTarget(Handle handle);
void SetCallback(Handle handle, Callback which, TweenCallback&& callback);
void Kill(Handle handle, bool complete);
void Complete(Handle handle, bool withCallbacks);
void Restart(Handle handle, bool includeDelay);
void Pause(Handle handle);
void Play(Handle handle);
float Duration(Handle handle, bool includeLoops);
float Elapsed(Handle handle, bool includeLoops);

}  // namespace TweenDetail

// Controls shared by Tween and Sequence handles. A handle is a weak reference:
// once its tween is killed (or its slot reused) every call is a harmless no-op
// and every query answers as for an inactive tween.
template <typename Self>
class TweenControls {
public:
    bool IsActive() const { return TweenDetail::IsActive(_handle); }
    // Active, not paused and not complete (a tween still in its delay plays).
    bool IsPlaying() const { return TweenDetail::IsPlaying(_handle); }
    bool IsComplete() const { return TweenDetail::IsComplete(_handle); }

    // Waiting time before the first loop; part of the tween's length in a sequence.
    Self& SetDelay(float seconds) { return Apply(TweenDetail::SetDelay, seconds); }
    float Delay() const { return TweenDetail::GetDelay(_handle); }
    // loops: 1 plays once, -1 (any negative) forever, 0 counts as 1.
    Self& SetLoops(int loops, LoopType type = LoopType::Restart) {
        TweenDetail::SetLoops(_handle, loops, type);
        return self();
    }
    int Loops() const { return TweenDetail::GetLoops(_handle); }
    // The plain form keeps the curve's standard overshoot.
    Self& SetEase(Ease ease) {
        TweenDetail::SetEase(_handle, ease);
        TweenDetail::SetEaseOvershoot(_handle, DefaultBackOvershoot);
        return self();
    }
    // A back curve with its own overshoot (0 does not overshoot at all); a
    // value that is not finite keeps the standard one.
    Self& SetEase(Ease ease, float overshoot) {
        TweenDetail::SetEase(_handle, ease);
        TweenDetail::SetEaseOvershoot(_handle, overshoot);
        return self();
    }
    Ease GetEase() const { return TweenDetail::GetEase(_handle); }
    float EaseOvershoot() const { return TweenDetail::GetEaseOvershoot(_handle); }
    // Unscaled tweens advance with real time, so they run at time scale 0.
    Self& SetUnscaled(bool unscaled = true) { return Apply(TweenDetail::SetUnscaled, unscaled); }
    bool IsUnscaled() const { return TweenDetail::IsUnscaled(_handle); }
    // Multiplies the frame delta of this tween (negative counts as 0).
    Self& SetTimeScale(float scale) { return Apply(TweenDetail::SetTimeScale, scale); }
    float TimeScale() const { return TweenDetail::GetTimeScale(_handle); }
    // With auto-kill off a completed tween stays active, so Restart can replay it.
    Self& SetAutoKill(bool autoKill) { return Apply(TweenDetail::SetAutoKill, autoKill); }
    Self& SetId(std::int64_t id) { return Apply(TweenDetail::SetId, id); }
    Self& SetTarget(const void* target) { return Apply(TweenDetail::SetTarget, target); }
    const void* Target() const { return TweenDetail::GetTarget(_handle); }

    // When the playhead first passes the delay, before the first step's
    // callbacks (a sequence starts again after a rewind).
    template <typename F>
    Self& OnStart(F&& callback) {
        return SetCallback(TweenDetail::Callback::Start, std::forward<F>(callback));
    }
    // Every step the tween takes (after the new value is written).
    template <typename F>
    Self& OnUpdate(F&& callback) {
        return SetCallback(TweenDetail::Callback::Update, std::forward<F>(callback));
    }
    // Once when the last loop ends (again after a Restart).
    template <typename F>
    Self& OnComplete(F&& callback) {
        return SetCallback(TweenDetail::Callback::Complete, std::forward<F>(callback));
    }
    // Once when the tween is killed, by any means (also by auto-kill after completion).
    template <typename F>
    Self& OnKill(F&& callback) {
        return SetCallback(TweenDetail::Callback::Kill, std::forward<F>(callback));
    }

    // complete = true: Complete(true) first, then kill. A tween inside a
    // sequence is killed with its sequence only.
    void Kill(bool complete = false) { TweenDetail::Kill(_handle, complete); }
    // Jumps to the end. The tween's own OnUpdate and OnComplete run; the inner
    // callbacks (a sequence's callbacks and its nested tweens' own) only with
    // withCallbacks. Infinite loops cannot complete: ignored.
    void Complete(bool withCallbacks = true) { TweenDetail::Complete(_handle, withCallbacks); }
    // Back to the start values and playing again; works on a completed tween
    // that has auto-kill off.
    void Restart(bool includeDelay = true) { TweenDetail::Restart(_handle, includeDelay); }
    void Pause() { TweenDetail::Pause(_handle); }
    void Play() { TweenDetail::Play(_handle); }

    // Seconds of tween time (before time scale), without the delay; infinite
    // loops give +infinity with includeLoops.
    float Duration(bool includeLoops = true) const { return TweenDetail::Duration(_handle, includeLoops); }
    float Elapsed(bool includeLoops = true) const { return TweenDetail::Elapsed(_handle, includeLoops); }

    TweenDetail::Handle GetHandle() const { return _handle; }
    friend bool operator==(const Self& a, const Self& b) { return a.GetHandle() == b.GetHandle(); }

protected:
    TweenControls() = default;
    explicit TweenControls(TweenDetail::Handle handle) : _handle(handle) {}

    TweenDetail::Handle _handle;

private:
    Self& self() { return static_cast<Self&>(*this); }

    template <typename Value>
    Self& Apply(void (*setter)(TweenDetail::Handle, Value), Value value) {
        setter(_handle, value);
        return self();
    }

    template <typename F>
    Self& SetCallback(TweenDetail::Callback which, F&& callback) {
        TweenDetail::SetCallback(_handle, which, TweenCallback(std::forward<F>(callback)));
        return self();
    }
};

}  // namespace Engine
