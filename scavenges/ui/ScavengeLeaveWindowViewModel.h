#pragma once

#include <string>

#include "hud/windows/ILeaveWithResourcesInfoWindowViewModel.h"

namespace Brask::UICore {
class UIModel;
}

namespace Tundralis {

class ScavengesModel;
class SettingsModel;

// The leave summary of the running scavenge, taken when it is made: the
// items gathered there from the in-scene sources grouped by background type,
// the title, and the leave button's completed look once the scavenge's task
// is done. No NPC and no theme picture. The game is paused while the summary
// is fully shown.
class ScavengeLeaveWindowViewModel final : public Gameplay::ILeaveWithResourcesInfoWindowViewModel {
public:
    static constexpr const char* TitleText = "SCAVENGE";

    // Without an active scavenge the list is empty and the look not completed;
    // a scavenge without a task shows the completed look.
    ScavengeLeaveWindowViewModel(ScavengesModel& scavengesModel, Brask::UICore::UIModel& uiModel,
                                 const SettingsModel* settingsModel);

    const Items& ItemsViewModels() const override { return _itemsViewModels; }
    const std::string& Title() const override { return _title; }
    bool UseThemeImage() const override { return !_themeSprite.empty(); }
    const std::string& NpcName() const override { return _npcName; }
    const std::string& NPCAvatar() const override { return _npcAvatar; }
    const std::string& ThemeSprite() const override { return _themeSprite; }
    bool ShowCompletedGraphic() const override { return _showCompletedGraphic; }

    void HandleLeaveButtonClick() override;
    void HandleCloseButtonClick() override;
    void HandleShowingCompleted() override;
    void HandleHidingStarted() override;

private:
    void CreateItems();

    ScavengesModel& _scavengesModel;
    Brask::UICore::UIModel& _uiModel;
    const SettingsModel* _settingsModel;
    Items _itemsViewModels;
    std::string _title;
    std::string _npcName;
    std::string _npcAvatar;
    std::string _themeSprite;
    bool _showCompletedGraphic = false;
};

}  // namespace Tundralis
