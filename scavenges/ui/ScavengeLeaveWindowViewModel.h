#pragma once

#include "hud/windows/LeaveWithResourcesInfoWindowViewModelBase.h"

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
class ScavengeLeaveWindowViewModel final : public Gameplay::LeaveWithResourcesInfoWindowViewModelBase {
public:
    static constexpr const char* TitleText = "SCAVENGE";

    // Without an active scavenge the list is empty and the look not completed;
    // a scavenge without a task shows the completed look.
    ScavengeLeaveWindowViewModel(ScavengesModel& scavengesModel, Brask::UICore::UIModel& uiModel,
                                 const SettingsModel* settingsModel);

    void HandleLeaveButtonClick() override;

private:
    ScavengesModel& _scavengesModel;
    const SettingsModel* _settingsModel;
};

}  // namespace Tundralis
