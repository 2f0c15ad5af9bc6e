#pragma once

namespace Engine {

// Routine yield: waits for this much scaled time, so it never ends at time
// scale 0. Always lasts into a later frame, even for 0 seconds.
class WaitForSeconds {
public:
    explicit WaitForSeconds(float seconds) noexcept : _seconds(seconds) {}
    float Seconds() const noexcept { return _seconds; }

private:
    float _seconds;
};

}  // namespace Engine
