#pragma once

namespace Engine {

// How a looping tween or sequence starts its next loop.
enum class LoopType : int {
    Restart = 0,  // jump back to the start value
    Yoyo = 1,     // play the next loop backwards
};

}  // namespace Engine
