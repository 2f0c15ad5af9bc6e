#pragma once

#include "player/gathering/GatheringToolView.h"

namespace Tundralis::Gameplay {

// The flamethrower's view.
class FlameThrowerView final : public GatheringToolView {};

}  // namespace Tundralis::Gameplay
