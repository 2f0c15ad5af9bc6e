/*
 * Handles the click in a fixed order: the summary call or the warning first, the event last, so
 * listeners run after the summary call has returned.
 */
#include "hud/windows/ExitScavengesButtonGoWindowViewModel.h"

#include "hud/IScavengeLeaveSummary.h"
#include "platform/core/Log.h"

namespace Tundralis::UI {

void ExitScavengesButtonGoWindowViewModel::HandlButtonClick() {
    if (_leaveSummary != nullptr) _leaveSummary->ShowScavengeLeaveWindow();
    else Engine::Log::Warning("[ExitScavengesButtonGoWindowViewModel] The scavenge leave summary cannot be opened: no scavenge is running");
    _buttonClicked.Raise();
}

}  // namespace Tundralis::UI
