/*
 * Keeps the dog in place by blocking its pathfinding from entry to exit, with no work per tick.
 */
#include "companion/states/WaitingIdleState.h"

#include "companion/Companion.h"
#include "companion/CompanionAnimation.h"
#include "companion/CompanionPathfindingBehaviour.h"
#include "companion/states/WaitingIdleStateDataContainer.h"

namespace Tundralis::Gameplay::Companion {

std::type_index WaitingIdleState::DataTypeForState() const { return typeid(WaitingIdleStateDataContainer); }

void WaitingIdleState::OnEnter() {
    if (auto* pathfinding = _companion->PathfindingBehaviour()) pathfinding->SetAiBlocked(true, false);
}

void WaitingIdleState::OnExit() {
    if (auto* pathfinding = _companion->PathfindingBehaviour()) pathfinding->SetAiBlocked(false, false);
}

// Does not unblock the mover itself; that happens in OnExit once the state is left.
void WaitingIdleState::ForceQuit() { _companion->SetIdleWaiting(false, false); }

}  // namespace Tundralis::Gameplay::Companion
