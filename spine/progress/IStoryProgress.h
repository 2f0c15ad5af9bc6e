#pragma once

namespace Tundralis {

// The story's move from scene to scene as the cinematics drive it
// (GlobalProgressModel implements it).
class IStoryProgress {
public:
    virtual ~IStoryProgress() = default;
    // Advances the story by one scene.
    virtual void CompleteScene() = 0;
    // Switches to the current scene and its state.
    virtual void LoadNextScene() = 0;
};

}  // namespace Tundralis
