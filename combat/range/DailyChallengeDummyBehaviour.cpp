/*
 * Brackets one run of a behaviour: the dummy is set before the first hook and cleared after the
 * last, so all hooks can use Dummy().
 */
#include "combat/range/DailyChallengeDummyBehaviour.h"

#include "combat/range/DailyChallengeDummy.h"

namespace Tundralis::Gameplay {

void DailyChallengeDummyBehaviour::Activate(DailyChallengeDummy& dummy) {
    _dummy = &dummy;
    OnBeforeActivate();
    _isActive = true;
    SetEnabled(true);
    OnActivated();
}

void DailyChallengeDummyBehaviour::Deactivate() {
    _isActive = false;
    SetEnabled(false);
    OnDeactivated();
    _dummy = nullptr;
}

}  // namespace Tundralis::Gameplay
