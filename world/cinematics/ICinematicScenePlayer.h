#pragma once

namespace Tundralis::Gameplay {

// What the cinematic state needs of the cinematic scene model.
class ICinematicScenePlayer {
public:
    virtual ~ICinematicScenePlayer() = default;
    // Plays the scene's cinematic director.
    virtual void Begin() = 0;
};

}  // namespace Tundralis::Gameplay
