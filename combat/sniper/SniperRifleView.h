#pragma once

#include "platform/core/ClassBase.h"
#include "platform/core/Component.h"

namespace Tundralis::Gameplay {

// Marks a rifle's first-person model template; the hands instantiate it.
class SniperRifleView : public Engine::Component {
public:
    ENGINE_CLASS(SniperRifleView, Component)
};

}  // namespace Tundralis::Gameplay
