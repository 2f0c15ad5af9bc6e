#pragma once

#include <functional>
#include <string>

#include "hud/windows/LeaveWithResourcesInfoWindowViewModelBase.h"

namespace Tundralis::Gameplay {

class ExpeditionsControllerModel;

// The leave summary of an expedition run: the collected items grouped by
// their background kind, the title, the NPC and the pictures; the game is
// paused while the summary is fully shown.
class ExpeditionLeaveWindowViewModel final : public LeaveWithResourcesInfoWindowViewModelBase {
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

    void HandleLeaveButtonClick() override;
    // Also tells the caller of the exit that the summary went.
    void HandleHidingStarted() override;

private:
    ExpeditionsControllerModel& _expeditionsControllerModel;
    std::function<void()> _onAfterClose;
};

}  // namespace Tundralis::Gameplay
