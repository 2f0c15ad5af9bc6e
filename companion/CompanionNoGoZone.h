#pragma once

#include "crafting/IInteractable.h"
#include "hud/speech/ICompanionNoGoZone.h"
#include "platform/core/ClassBase.h"
#include "platform/core/Component.h"

namespace Tundralis::Gameplay::Companion {

// A zone the dog may not enter: a marker others react to (the player walking
// in says that the dog will wait here). Always interactable.
class CompanionNoGoZone : public Engine::Component, public IInteractable, public ICompanionNoGoZone {
public:
    ENGINE_CLASS(CompanionNoGoZone, Component)
    bool IsInteractable() const override { return true; }
};

}  // namespace Tundralis::Gameplay::Companion
