#pragma once

#include <string>
#include <vector>

#include "hud/crafters/ICrafterWindowItemLockedViewModel.h"

namespace Tundralis {
class ItemSettings;
namespace Gameplay {
class BigObjectiveTaskConfig;
namespace Tasks {
class TaskSettings;
}
}  // namespace Gameplay
}  // namespace Tundralis

namespace Tundralis::UI {

// A locked product row: the objective's own text when it has one, else
// "<the ending task's description> to unlock <the item's name>" with the name
// in the highlight colour; and the item's icon.
class CrafterWindowItemLockedViewModel final : public ICrafterWindowItemLockedViewModel {
public:
    // The tasks are the story's, where the objective's ending task is looked up by GUID or name; a task not
    // among them reads as an empty description.
    CrafterWindowItemLockedViewModel(const Gameplay::BigObjectiveTaskConfig& config,
                                     const std::vector<const Gameplay::Tasks::TaskSettings*>& tasks, const ItemSettings& item);

    const std::string& LockReasonText() const override { return _lockReasonText; }
    const std::string& ItemSprite() const override { return _itemSprite; }

private:
    std::string _lockReasonText;
    std::string _itemSprite;
};

}  // namespace Tundralis::UI
