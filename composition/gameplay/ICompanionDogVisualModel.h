#pragma once

namespace Tundralis::Gameplay {

// The dog's look and off-screen marker as the gameplay state and the running
// expedition reach them (CompanionDogVisualModel implements it).
class ICompanionDogVisualModel {
public:
    virtual ~ICompanionDogVisualModel() = default;
    // Once every model of the state is loaded, after the dog scavenge model's.
    virtual void OnGameLoaded() = 0;
    virtual void EnableDogOffscreenTargetIndicator(bool force) = 0;
    virtual void DisableDogOffscreenTargetIndicator(bool force) = 0;
};

}  // namespace Tundralis::Gameplay
