#pragma once

#include <vector>

#include "crafting/ICameraFocusable.h"

namespace Tundralis::Gameplay {

// The gameplay camera's focus on a task's target; GameplayCameraModel
// implements it.
class ITaskTargetCamera {
public:
    virtual ~ITaskTargetCamera() = default;

    // Focuses the first usable entry (empty entries are dropped) and reports
    // that a task object is being focused.
    virtual void FocusObjectOnTaskTarget(bool ignoreModifyingZone, bool disableActiveRendererModifiers,
                                         const std::vector<ICameraFocusable*>& objectsToFocus,
                                         bool shouldHideOverlay) = 0;
};

}  // namespace Tundralis::Gameplay
