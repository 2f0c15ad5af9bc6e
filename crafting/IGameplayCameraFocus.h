#pragma once

#include <vector>

#include "crafting/ICameraFocusable.h"

namespace Tundralis::Gameplay {

// The gameplay camera's focus request (GameplayCameraModel implements it).
// The camera may refuse it (disabled, a focus running, a ladder block, a
// transition active).
class IGameplayCameraFocus {
public:
    virtual ~IGameplayCameraFocus() = default;
    virtual void FocusObject(const std::vector<ICameraFocusable*>& objectsToFocus, bool shouldHideOverlay,
                             bool ignoreModifyingZone) = 0;
};

}  // namespace Tundralis::Gameplay
