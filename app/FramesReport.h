#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <utility>

namespace Tundralis::Host {

// "frames": once per second of game time, the wall time of that second's
// frames on the frame thread and their heap allocations,
// "frames: 12s mean 41 worst 380 at frame 1093 allocations 0" (microseconds;
// "12s" is the second that ended at 12 s), and at the end of the run
// "frames: run worst 2210 at frame 1". The host feeds it each frame it steps.
class FramesReport {
public:
    // `print` takes a finished line without the topic.
    explicit FramesReport(std::function<void(const std::string&)> print) : _print(std::move(print)) {}

    // One stepped frame: its index, its wall time, the allocations it made
    // and the game time it ended at (seconds).
    void Frame(std::int64_t frame, double microseconds, std::int64_t allocations, double gameTime);
    // The line of the last, unfinished second (if any frame went into it) and the run's worst.
    void End();

    // The calling thread's allocations so far, from the program's counter;
    // a program without one reads 0 and says so on its first line.
    static void SetAllocationCounter(std::int64_t (*counter)()) { _counter = counter; }
    static std::int64_t Allocations() { return _counter != nullptr ? _counter() : 0; }
    static bool CountsAllocations() { return _counter != nullptr; }

private:
    void PrintSecond();

    std::function<void(const std::string&)> _print;
    std::int64_t _second = 0;  // the game second being gathered
    std::int64_t _frames = 0;
    double _sum = 0.0;
    double _worst = -1.0;
    std::int64_t _worstFrame = 0;
    std::int64_t _allocations = 0;
    double _runWorst = -1.0;
    std::int64_t _runWorstFrame = 0;
    bool _warned = false;
    static inline std::int64_t (*_counter)() = nullptr;
};

}  // namespace Tundralis::Host
