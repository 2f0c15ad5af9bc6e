#pragma once

#include <string_view>

namespace Engine {

// What an animator reports of a layer's current or next state. An empty info
// (no state) has every hash 0.
struct AnimatorStateInfo {
    int fullPathHash = 0;   // hash of "Layer.State"
    int shortNameHash = 0;  // hash of "State"
    float normalizedTime = 0.0f;  // play time over clip length; loops count up past 1
    float length = 0.0f;          // seconds of one loop at the state's speed
    float speed = 1.0f;
    bool loop = false;

    // True for the short name or the full path.
    bool IsName(std::string_view name) const;
};

}  // namespace Engine
