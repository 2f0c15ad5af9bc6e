#pragma once

#include "crafting/IInteractable.h"
#include "platform/core/ClassBase.h"
#include "platform/core/Component.h"

namespace Tundralis::Gameplay {

// A climbable link between two parts of the mesh; the enemies' climb
// behaviour collects the links whose triggers an enemy touches.
class EnemyClimbLink : public Engine::Component, public IInteractable {
public:
    ENGINE_CLASS(EnemyClimbLink, Engine::Component)
    bool IsInteractable() const override { return true; }
};

}  // namespace Tundralis::Gameplay
