#include "hud/windows/ExitScavengesButtonGoWindowViewModel.h"

#include "platform/core/Log.h"
#include "scavenges/IScavengeLeaveSummary.h"

namespace Tundralis::UI {

void ExitScavengesButtonGoWindowViewModel::HandlButtonClick() {
    if (_leaveSummary != nullptr) _leaveSummary->ShowScavengeLeaveWindow();
    else Engine::Log::Warning("[ExitScavengesButtonGoWindowViewModel] The scavenge leave summary cannot be opened: no scavenge is running");
    _buttonClicked.Raise();
}

}  // namespace Tundralis::UI
