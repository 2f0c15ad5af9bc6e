#pragma once

namespace Engine {

// Where a finger is in its life, as the engine reports it for one frame.
enum class TouchPhase {
    Began = 0,       // touched down this frame
    Moved = 1,       // moved since the last frame
    Stationary = 2,  // down, not moved since the last frame
    Ended = 3,       // lifted this frame; gone the next
    Canceled = 4,    // lost this frame (the system took it); gone the next
};

}  // namespace Engine
