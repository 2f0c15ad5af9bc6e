/*
 * Pauses and resumes a path mover through its can-move flag, skipping calls that would repeat the
 * current state.
 */
#include "combat/enemies/BlockablePathMover.h"

#include "platform/core/GameObject.h"
#include "world/navigation/INavigationMover.h"

namespace Tundralis::Gameplay::Enemies {

void BlockablePathMover::OnDisable() {
    if (INavigationMover* mover = Mover()) mover->SetMoverEnabled(false);
}

void BlockablePathMover::BlockUpdate() {
    INavigationMover* mover = Mover();
    // Without a mover _blocked stays unchanged, so a later call can still take effect.
    if (_blocked || mover == nullptr) return;
    mover->SetCanMove(false);
    _blocked = true;
}

void BlockablePathMover::AllowUpdate() {
    INavigationMover* mover = Mover();
    if (!_blocked || mover == nullptr) return;
    mover->SetCanMove(true);
    _blocked = false;
}

}  // namespace Tundralis::Gameplay::Enemies
