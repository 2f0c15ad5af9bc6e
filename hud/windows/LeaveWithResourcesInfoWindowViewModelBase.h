#pragma once

#include <string>
#include <vector>

#include "hud/windows/ILeaveWithResourcesInfoWindowViewModel.h"
#include "items/ItemTypeAmountPair.h"

namespace Brask::UICore {
class UIModel;
}
namespace Tundralis {
class SettingsModel;
}

namespace Tundralis::Gameplay {

// What the expedition's and the scavenge's leave summaries share: the shown
// fields, the items grouped by background type, and the pause while the
// summary is fully shown; close hides it, bringing back the windows it
// covered. Each exit says what its leave does.
class LeaveWithResourcesInfoWindowViewModelBase : public ILeaveWithResourcesInfoWindowViewModel {
public:
    const Items& ItemsViewModels() const override { return _itemsViewModels; }
    const std::string& Title() const override { return _title; }
    bool UseThemeImage() const override { return !_themeSprite.empty(); }
    const std::string& NpcName() const override { return _npcName; }
    const std::string& NPCAvatar() const override { return _npcAvatar; }
    const std::string& ThemeSprite() const override { return _themeSprite; }
    bool ShowCompletedGraphic() const override { return _showCompletedGraphic; }

    void HandleCloseButtonClick() override;
    void HandleShowingCompleted() override;
    void HandleHidingStarted() override;

protected:
    explicit LeaveWithResourcesInfoWindowViewModelBase(Brask::UICore::UIModel& uiModel) : _uiModel(uiModel) {}

    // One preview per gathered item, grouped by the background types in the
    // settings' order; none without settings.
    void SetItems(const std::vector<ItemTypeAmountPair>& collected, const SettingsModel* settings);

    Brask::UICore::UIModel& _uiModel;
    Items _itemsViewModels;
    std::string _title;
    std::string _npcName;
    std::string _npcAvatar;
    std::string _themeSprite;
    bool _showCompletedGraphic = false;
};

}  // namespace Tundralis::Gameplay
