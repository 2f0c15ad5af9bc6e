/*
 * Ties a mover's enabled flag to this component's: enabling passes through to the mover, and the
 * pair counts as enabled only while both are.
 */
#include "combat/enemies/BlockableMoverBase.h"

#include "platform/core/GameObject.h"
#include "world/navigation/INavigationMover.h"

namespace Tundralis::Gameplay::Enemies {

INavigationMover* BlockableMoverBase::Mover() const {
    if (_mover.IsUsable()) return _mover.Get();
    const Engine::GameObject* object = GetGameObject();
    // A failed look-up stores null, so the next call searches again and finds a mover added later.
    _mover = object != nullptr ? object->GetComponent<INavigationMover>() : nullptr;
    return _mover.Get();
}

bool BlockableMoverBase::Enabled() const {
    const INavigationMover* mover = Mover();
    return IsEnabled() && mover != nullptr && mover->IsMoverEnabled();
}

void BlockableMoverBase::OnEnable() {
    if (INavigationMover* mover = Mover()) mover->SetMoverEnabled(true);
}

}  // namespace Tundralis::Gameplay::Enemies
