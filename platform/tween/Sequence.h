#pragma once

#include <utility>

#include "platform/tween/Tween.h"

namespace Engine {

namespace TweenDetail {
void Insert(Handle sequence, float atSeconds, Handle child, bool join);
void InsertCallback(Handle sequence, float atSeconds, bool append, TweenCallback&& callback);
float AppendPosition(Handle sequence);
void AppendInterval(Handle sequence, float seconds);
void PrependInterval(Handle sequence, float seconds);
}  // namespace TweenDetail

// Handle to a pooled timeline of tweens, nested sequences and callbacks.
// - Items are added before the sequence first updates and before it is itself
//   nested; a tween's duration, delay and loops count as they are when added
//   (a nested endless loop plays once).
// - A nested tween or sequence belongs to the sequence: it is driven,
//   completed and killed with it, and its own time scale, unscaled flag and
//   auto-kill are ignored.
// - A sequence's ease (Linear unless set) warps the whole timeline.
// - Each callback runs once per loop, when the playhead reaches it; a
//   backward (yoyo) loop starts at the end, so callbacks there run at the turn.
// - Restart and each restarting loop put the items back to their start values
//   in reverse order; start values are read once, when an item is first reached.
class Sequence : public TweenControls<Sequence> {
public:
    Sequence() = default;

    // At the current end of the sequence (earlier after a negative interval).
    Sequence& Append(const Tween& tween) { return Add(TweenDetail::AppendPosition(_handle), tween.GetHandle(), false); }
    Sequence& Append(const Sequence& sequence) {
        return Add(TweenDetail::AppendPosition(_handle), sequence.GetHandle(), false);
    }
    // At the start time of the item last added by Append, Join or Insert.
    Sequence& Join(const Tween& tween) { return Add(0.0f, tween.GetHandle(), true); }
    Sequence& Join(const Sequence& sequence) { return Add(0.0f, sequence.GetHandle(), true); }
    Sequence& Insert(float atSeconds, const Tween& tween) { return Add(atSeconds, tween.GetHandle(), false); }
    Sequence& Insert(float atSeconds, const Sequence& sequence) {
        return Add(atSeconds, sequence.GetHandle(), false);
    }
    template <typename F>
    Sequence& AppendCallback(F&& callback) {
        TweenDetail::InsertCallback(_handle, 0.0f, true, TweenCallback(std::forward<F>(callback)));
        return *this;
    }
    template <typename F>
    Sequence& InsertCallback(float atSeconds, F&& callback) {
        TweenDetail::InsertCallback(_handle, atSeconds, false, TweenCallback(std::forward<F>(callback)));
        return *this;
    }
    // A negative interval pulls the append point back, so the next appended
    // item overlaps the ones before it; the timeline never gets shorter.
    Sequence& AppendInterval(float seconds) {
        TweenDetail::AppendInterval(_handle, seconds);
        return *this;
    }
    // Moves every item later by `seconds`.
    Sequence& PrependInterval(float seconds) {
        TweenDetail::PrependInterval(_handle, seconds);
        return *this;
    }

private:
    friend class Tweens;
    explicit Sequence(TweenDetail::Handle handle) : TweenControls(handle) {}

    Sequence& Add(float atSeconds, TweenDetail::Handle child, bool join) {
        TweenDetail::Insert(_handle, atSeconds, child, join);
        return *this;
    }
};

}  // namespace Engine
