#pragma once

namespace Tundralis::UI {

// The challenge timer's new value; Instant sets the bar at once instead of animating it.
struct TimerChange {
    int Seconds = 0;
    bool Instant = false;

    friend bool operator==(const TimerChange&, const TimerChange&) = default;
};

}  // namespace Tundralis::UI
