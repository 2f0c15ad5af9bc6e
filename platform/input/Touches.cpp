/*
 * Queues finger events as they are fed and turns them into per-frame touch states. Begin, Move,
 * End and Cancel only append to _fed; nothing shows in Count or Get until Advance runs. Advance
 * ages the current touches, then passes each queued event to Apply, which changes _touches, drops
 * the event, or defers it to the next frame. The state is static and has no lock, so feeding and
 * advancing must not overlap.
 */
#include "platform/input/Touches.h"

#include <algorithm>
#include <stdexcept>

#include "platform/core/Time.h"

namespace Engine {

namespace {
bool IsEnding(TouchPhase phase) { return phase == TouchPhase::Ended || phase == TouchPhase::Canceled; }

constexpr size_t ReservedTouches = 16;
constexpr size_t ReservedEvents = 64;
}  // namespace

// With multi-touch off only the oldest touch is visible, but others already held stay in _touches
// and show again once it is switched on.
int Touches::Count() {
    const int count = static_cast<int>(_touches.size());
    return Time::MultiTouchEnabled() ? count : std::min(count, 1);
}

// The reference points into _touches, so it must not be kept across Advance or Reset.
const Touch& Touches::Get(int index) {
    if (index < 0 || index >= Count()) throw std::out_of_range("Index out of bounds.");
    return _touches[static_cast<size_t>(index)];
}

void Touches::Feed(FeedKind kind, int fingerId, const glm::vec2& position) {
    _fed.push_back(FeedEvent{kind, fingerId, position});
}

void Touches::Begin(int fingerId, const glm::vec2& position) { Feed(FeedKind::Begin, fingerId, position); }
void Touches::Move(int fingerId, const glm::vec2& position) { Feed(FeedKind::Move, fingerId, position); }
void Touches::End(int fingerId) { Feed(FeedKind::End, fingerId, glm::vec2(0.0f)); }
void Touches::Cancel(int fingerId) { Feed(FeedKind::Cancel, fingerId, glm::vec2(0.0f)); }

Touch* Touches::Find(int fingerId) {
    for (Touch& touch : _touches)
        if (touch.fingerId == fingerId) return &touch;
    return nullptr;
}

bool Touches::IsDeferred(int fingerId) {
    return std::find(_deferredFingers.begin(), _deferredFingers.end(), fingerId) != _deferredFingers.end();
}

void Touches::Advance() {
    // Last frame's lifts are gone; the rest start this frame still.
    std::erase_if(_touches, [](const Touch& touch) { return IsEnding(touch.phase); });
    for (Touch& touch : _touches) {
        touch.phase = TouchPhase::Stationary;
        touch.deltaPosition = glm::vec2(0.0f);
    }

    // Waiting events go back to the feed ahead of anything fed later.
    _applying.swap(_fed);
    // The swap leaves _fed with last frame's emptied batch, so both vectors keep their storage and
    // deferred events can be pushed to _fed while _applying is walked.
    _fed.clear();
    _deferredFingers.clear();
    for (const FeedEvent& event : _applying) {
        if (Apply(event) != Outcome::Deferred) continue;
        _fed.push_back(event);
        if (!IsDeferred(event.fingerId)) _deferredFingers.push_back(event.fingerId);
    }
    _applying.clear();
}

Touches::Outcome Touches::Apply(const FeedEvent& event) {
    // Once one event of a finger waits, its later ones wait behind it.
    if (IsDeferred(event.fingerId)) return Outcome::Deferred;
    Touch* touch = Find(event.fingerId);

    switch (event.kind) {
        case FeedKind::Begin: {
            // A finger that is still held cannot begin twice, so the repeat is dropped. One that
            // is ending needs its last frame shown first, so its new touch waits.
            if (touch != nullptr) return IsEnding(touch->phase) ? Outcome::Deferred : Outcome::Dropped;
            if (!Time::MultiTouchEnabled() && !_touches.empty()) {
                const bool anyHeld = std::any_of(_touches.begin(), _touches.end(),
                                                 [](const Touch& other) { return !IsEnding(other.phase); });
                // A finger still down keeps the screen; one being lifted frees it next frame.
                return anyHeld ? Outcome::Dropped : Outcome::Deferred;
            }
            const float now = Time::UnscaledTime();
            int tapCount = 1;
            // The time runs from the last lift and the distance from where it happened, both
            // limits included. After a first tap lifted at 10.0, a touch at 10.3 within 50 pixels
            // gets tapCount 2; at 10.6 it gets 1.
            if (_hasLastTap && now - _lastTapTime <= MultiTapTime &&
                glm::distance(event.position, _lastTapPosition) <= MultiTapDistance)
                tapCount = _lastTapCount + 1;
            _touches.push_back(Touch{event.fingerId, event.position, glm::vec2(0.0f), TouchPhase::Began, tapCount});
            return Outcome::Applied;
        }
        case FeedKind::Move: {
            if (touch == nullptr) return Outcome::Dropped;
            if (touch->phase == TouchPhase::Began || IsEnding(touch->phase)) return Outcome::Deferred;
            if (event.position == touch->position) return Outcome::Applied;
            // Adds up, since several moves may apply in one frame: from x 10 to 13 and then 15
            // gives a delta of 5.
            touch->deltaPosition += event.position - touch->position;
            touch->position = event.position;
            touch->phase = TouchPhase::Moved;
            return Outcome::Applied;
        }
        case FeedKind::End:
        case FeedKind::Cancel: {
            if (touch == nullptr || IsEnding(touch->phase)) return Outcome::Dropped;
            // A tap fed in one frame spreads over three: Began now with the End deferred, Ended in
            // the next, removed in the one after.
            if (touch->phase == TouchPhase::Began) return Outcome::Deferred;
            if (event.kind == FeedKind::Cancel) {
                touch->phase = TouchPhase::Canceled;
                return Outcome::Applied;
            }
            touch->phase = TouchPhase::Ended;
            // Only a real lift is remembered as a tap; a cancelled touch has returned above and
            // leaves the history alone.
            _hasLastTap = true;
            _lastTapTime = Time::UnscaledTime();
            _lastTapPosition = touch->position;
            _lastTapCount = touch->tapCount;
            return Outcome::Applied;
        }
    }
    return Outcome::Dropped;
}

void Touches::Reset() {
    _touches.clear();
    _fed.clear();
    _applying.clear();
    _deferredFingers.clear();
    _touches.reserve(ReservedTouches);
    _fed.reserve(ReservedEvents);
    _applying.reserve(ReservedEvents);
    _deferredFingers.reserve(ReservedTouches);
    _hasLastTap = false;
    _lastTapTime = 0.0f;
    _lastTapPosition = glm::vec2(0.0f);
    _lastTapCount = 0;
}

// Resets first, so that events fed before the install are not applied by the first hook call.
FrameHookId InstallTouchInput(Runtime& runtime) {
    Touches::Reset();
    return runtime.AddFrameHook(FramePhase::BeforeUpdate, [] { Touches::Advance(); });
}

}  // namespace Engine
