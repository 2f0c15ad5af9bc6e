#pragma once

#include "spine/models/ILoadedState.h"

namespace Tundralis {

// Updated after every frame, with the same loaded and pause rules as IUpdateListener.
class ILateUpdateListener : public virtual ILoadedState {
public:
    virtual void LateUpdate() = 0;
};

}  // namespace Tundralis
