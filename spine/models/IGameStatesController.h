#pragma once

#include "spine/models/IGameState.h"

namespace Tundralis {

// What models need of the game root (Game implements it). Narrow for now:
// the state switching members join it with the root.
class IGameStatesController {
public:
    virtual ~IGameStatesController() = default;
    // The current state; null before the first switch. An override may
    // return the state class itself (covariant).
    virtual IGameState* GetState() = 0;
    // Reloads the whole game in place.
    virtual void Reload() = 0;
};

}  // namespace Tundralis
