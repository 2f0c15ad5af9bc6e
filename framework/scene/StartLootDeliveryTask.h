#pragma once

#include "platform/core/ClassBase.h"
#include "platform/core/Component.h"

namespace Brask {

// A marker left in scenes; it does nothing in the game.
class StartLootDeliveryTask : public Engine::Component {
public:
    ENGINE_CLASS(StartLootDeliveryTask, Component)
};

}  // namespace Brask
