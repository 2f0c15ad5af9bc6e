/*
 * Adds up the frames of one game second and prints their summary when the first frame of a later
 * second arrives. End prints what is left and then the worst frame of the whole run.
 */
#include "app/FramesReport.h"

#include <cmath>

namespace Tundralis::Host {

namespace {
std::string WholeMicroseconds(double microseconds) {
    return std::to_string(static_cast<std::int64_t>(std::llround(microseconds)));
}
}  // namespace

void FramesReport::Frame(std::int64_t frame, double microseconds, std::int64_t allocations, double gameTime) {
    // The second the frame ends in: (0, 1] is the first. Small epsilon: 90
    // fixed deltas of 1/90 may add up to a hair over one second.
    const auto second = static_cast<std::int64_t>(std::ceil(gameTime - 1e-4));
    // Printed before _second moves on, so the line carries the finished second: a frame ending at
    // 12.01 belongs to second 13 and prints "12s". A second without frames gets no line.
    if (second > _second && _frames > 0) PrintSecond();
    if (second > _second) _second = second;
    ++_frames;
    _sum += microseconds;
    _allocations += allocations;
    // The start value of -1 lets even a frame of 0 count, and on a tie the earlier frame stays.
    if (microseconds > _worst) {
        _worst = microseconds;
        _worstFrame = frame;
    }
    if (microseconds > _runWorst) {
        _runWorst = microseconds;
        _runWorstFrame = frame;
    }
}

void FramesReport::PrintSecond() {
    if (!_warned && !CountsAllocations()) {
        _warned = true;
        _print("this program counts no allocations: each second's count reads 0");
    }
    _print(std::to_string(_second) + "s mean " + WholeMicroseconds(_sum / static_cast<double>(_frames)) + " worst " +
           WholeMicroseconds(_worst) + " at frame " + std::to_string(_worstFrame) + " allocations " +
           std::to_string(_allocations));
    _frames = 0;
    _sum = 0.0;
    _worst = -1.0;
    _allocations = 0;
}

void FramesReport::End() {
    if (_frames > 0) PrintSecond();
    // Still negative means that no frame was ever fed in.
    if (_runWorst < 0.0) return;
    _print("run worst " + WholeMicroseconds(_runWorst) + " at frame " + std::to_string(_runWorstFrame));
}

}  // namespace Tundralis::Host
