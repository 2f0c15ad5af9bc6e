#include "combat/enemies/BlockablePathMover.h"

#include "platform/core/GameObject.h"
#include "world/navigation/INavigationMover.h"

namespace Tundralis::Gameplay::Enemies {

INavigationMover* BlockablePathMover::Mover() const {
    const Engine::GameObject* object = GetGameObject();
    return object != nullptr ? object->GetComponent<INavigationMover>() : nullptr;
}

bool BlockablePathMover::Enabled() const {
    const INavigationMover* mover = Mover();
    return IsEnabled() && mover != nullptr && mover->IsMoverEnabled();
}

void BlockablePathMover::SetEnabledState(bool enabled) { SetEnabled(enabled); }

void BlockablePathMover::OnEnable() {
    if (INavigationMover* mover = Mover()) mover->SetMoverEnabled(true);
}

void BlockablePathMover::OnDisable() {
    if (INavigationMover* mover = Mover()) mover->SetMoverEnabled(false);
}

void BlockablePathMover::BlockUpdate() {
    INavigationMover* mover = Mover();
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
