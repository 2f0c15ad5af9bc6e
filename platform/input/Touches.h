#pragma once

#include <vector>

#include <glm/glm.hpp>

#include "platform/core/Runtime.h"
#include "platform/input/Touch.h"

namespace Engine {

// The touches of the current frame, and the feed the host and the tests drive
// them with. Fed events take effect at the start of the next frame, where each
// finger shows at most one step: Began, then Moved or Stationary, then Ended
// or Canceled, then it is gone. An event a finger cannot take this frame (a
// move or lift in the frame it began, a new touch of a finger being lifted)
// waits for the next one, so a tap fed within one frame still reads Began,
// then Ended. With multi-touch off (Time::MultiTouchEnabled) only the first
// finger counts: others that touch down meanwhile are ignored.
// Static: a whole-game reload keeps the fingers that are down.
class Touches {
public:
    static constexpr float MultiTapTime = 0.5f;        // unscaled seconds from a lift to the next touch
    static constexpr float MultiTapDistance = 50.0f;   // pixels between the two

    static int Count();
    // Throws std::out_of_range outside 0..Count()-1.
    static const Touch& Get(int index);

    // The feed (the host's device input, or a test).
    static void Begin(int fingerId, const glm::vec2& position);
    static void Move(int fingerId, const glm::vec2& position);
    static void End(int fingerId);
    static void Cancel(int fingerId);

    // Applies the fed events; the frame hook calls it at the start of each frame.
    static void Advance();
    // No touches, nothing fed, no tap history.
    static void Reset();

private:
    enum class FeedKind { Begin, Move, End, Cancel };
    struct FeedEvent {
        FeedKind kind;
        int fingerId;
        glm::vec2 position;
    };
    enum class Outcome { Applied, Deferred, Dropped };

    static Outcome Apply(const FeedEvent& event);
    static Touch* Find(int fingerId);
    static bool IsDeferred(int fingerId);
    static void Feed(FeedKind kind, int fingerId, const glm::vec2& position);

    static inline std::vector<Touch> _touches;        // in the order the fingers touched down
    static inline std::vector<FeedEvent> _fed;        // for the next frame, in feed order
    static inline std::vector<FeedEvent> _applying;   // the batch of this frame
    static inline std::vector<int> _deferredFingers;  // fingers with an event waiting, this frame
    static inline bool _hasLastTap = false;
    static inline float _lastTapTime = 0.0f;
    static inline glm::vec2 _lastTapPosition{0.0f};
    static inline int _lastTapCount = 0;
};

// Plugs the touches into a runtime's frame (start of each frame, before
// Start and Update) and starts with none.
FrameHookId InstallTouchInput(Runtime& runtime);

}  // namespace Engine
