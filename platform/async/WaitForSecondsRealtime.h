#pragma once

namespace Engine {

// Routine yield: waits for this much real time (Time::RealtimeSinceStartup),
// so it also ends while time scale is 0.
class WaitForSecondsRealtime {
public:
    explicit WaitForSecondsRealtime(float seconds) noexcept : _seconds(seconds) {}
    float Seconds() const noexcept { return _seconds; }

private:
    float _seconds;
};

}  // namespace Engine
