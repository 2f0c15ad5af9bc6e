#pragma once

namespace Engine {

class AnimationClip;

// A clip a layer's state plays and its share of that layer's blend (the
// state left and the state entered share 1 through a transition).
struct AnimatorClipInfo {
    const AnimationClip* clip = nullptr;
    float weight = 0.0f;
};

}  // namespace Engine
