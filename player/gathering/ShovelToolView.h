#pragma once

#include "player/gathering/GatheringToolView.h"

namespace Tundralis::Gameplay {

// The shovel's view.
class ShovelToolView final : public GatheringToolView {};

}  // namespace Tundralis::Gameplay
