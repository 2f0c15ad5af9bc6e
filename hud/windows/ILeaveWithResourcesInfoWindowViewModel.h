#pragma once

#include <memory>
#include <string>
#include <vector>

#include "items/views/IInventoryItemViewModel.h"

namespace Tundralis::Gameplay {

// What the leave-summary window shows and whom it tells of its buttons and
// of its showing and hiding; the expedition and the scavenge exits each give one.
class ILeaveWithResourcesInfoWindowViewModel {
public:
    using Items = std::vector<std::shared_ptr<IInventoryItemViewModel>>;

    virtual ~ILeaveWithResourcesInfoWindowViewModel() = default;
    virtual const Items& ItemsViewModels() const = 0;
    virtual const std::string& Title() const = 0;
    virtual bool UseThemeImage() const = 0;
    virtual const std::string& NpcName() const = 0;
    virtual const std::string& NPCAvatar() const = 0;
    // Empty for none.
    virtual const std::string& ThemeSprite() const = 0;
    virtual bool ShowCompletedGraphic() const = 0;

    virtual void HandleLeaveButtonClick() = 0;
    virtual void HandleCloseButtonClick() = 0;
    virtual void HandleShowingCompleted() = 0;
    virtual void HandleHidingStarted() = 0;
};

}  // namespace Tundralis::Gameplay
