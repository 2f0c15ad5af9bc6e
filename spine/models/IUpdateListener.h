#pragma once

#include "spine/models/ILoadedState.h"

namespace Tundralis {

// Updated by the current state every frame while loaded and the game is not paused.
class IUpdateListener : public virtual ILoadedState {
public:
    virtual void Update() = 0;
};

}  // namespace Tundralis
