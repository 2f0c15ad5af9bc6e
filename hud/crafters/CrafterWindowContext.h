#pragma once

#include <functional>
#include <string>
#include <vector>

#include "crafting/WorkshopId.h"
#include "hud/windows/CraftWindowModels.h"

namespace Brask::UICore {
class UIModel;
}
namespace Engine {
class ScriptableObject;
}

namespace Tundralis {
class ICrafterWindows;
class IModelsHolder;
}  // namespace Tundralis

namespace Tundralis::UI {

// What the crafter windows work with: the craft window models (see there),
// the UI to open windows in and the crafter screens; without the story
// numbers no workshop counts as locked.
struct CrafterWindowContext : CraftWindowModels {
    Brask::UICore::UIModel* ui = nullptr;
    ICrafterWindows* crafterWindows = nullptr;
    // The absolute story number of the latest reached task (the last one + 1 when none is reached) and of a
    // story task asset (-1 for none); without them no workshop counts as locked.
    std::function<int()> latestReachedTaskNumber;
    std::function<int(const Engine::ScriptableObject*)> taskNumber;

    // Where the story stands for a workshop's lock: locked while the latest reached task is before its
    // unlock task, gone once it reaches its disappear task. A workshop without a lock is neither.
    struct WorkshopLock {
        bool locked = false;
        bool gone = false;
    };
    WorkshopLock LockOf(WorkshopId workshop) const;

    static CrafterWindowContext Of(IModelsHolder& models);
};

}  // namespace Tundralis::UI
