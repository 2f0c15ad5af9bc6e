#pragma once

#include "platform/core/Component.h"

namespace Brask {

// A marker left in scenes; it does nothing in the game.
class StartLootDeliveryTask : public Engine::Component {};

}  // namespace Brask
