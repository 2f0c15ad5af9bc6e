#include "combat/enemies/BlockableMoverBase.h"

#include "platform/core/GameObject.h"
#include "world/navigation/INavigationMover.h"

namespace Tundralis::Gameplay::Enemies {

INavigationMover* BlockableMoverBase::Mover() const {
    const Engine::GameObject* object = GetGameObject();
    return object != nullptr ? object->GetComponent<INavigationMover>() : nullptr;
}

bool BlockableMoverBase::Enabled() const {
    const INavigationMover* mover = Mover();
    return IsEnabled() && mover != nullptr && mover->IsMoverEnabled();
}

void BlockableMoverBase::OnEnable() {
    if (INavigationMover* mover = Mover()) mover->SetMoverEnabled(true);
}

}  // namespace Tundralis::Gameplay::Enemies
