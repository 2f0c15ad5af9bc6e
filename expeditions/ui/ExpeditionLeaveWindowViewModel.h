#pragma once

#include <functional>
#include <string>

#include "hud/windows/ILeaveWithResourcesInfoWindowViewModel.h"

namespace Brask::UICore {
class UIModel;
}
namespace Tundralis {
class SettingsModel;
}

namespace Tundralis::Gameplay {

class ExpeditionsControllerModel;

// The leave summary of an expedition run: the collected items grouped by
// their background kind, the title, the NPC and the pictures; the game is
// paused while the summary is fully shown.
class ExpeditionLeaveWindowViewModel final : public ILeaveWithResourcesInfoWindowViewModel {
public:
    struct Parameters {
        bool npcSaved = false;
        std::string npcAvatar;
        std::string npcName;
        std::string title;
        bool completed = false;
        std::function<void()> onAfterClose;
    };

    ExpeditionLeaveWindowViewModel(ExpeditionsControllerModel& controller, Brask::UICore::UIModel& ui,
                                   const SettingsModel* settings, Parameters parameters);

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
    ExpeditionsControllerModel& _expeditionsControllerModel;
    Brask::UICore::UIModel& _uiModel;
    Items _itemsViewModels;
    std::string _title;
    std::string _npcName;
    std::string _npcAvatar;
    std::string _themeSprite;
    std::function<void()> _onAfterClose;
    bool _showCompletedGraphic = false;
};

}  // namespace Tundralis::Gameplay
