#pragma once

#include "spine/models/IUpdateListener.h"

namespace Tundralis {

// Marks a listener whose Update() and LateUpdate() also run while the game is paused.
class IUpdateListenerNotPausable : public virtual IUpdateListener {};

}  // namespace Tundralis
