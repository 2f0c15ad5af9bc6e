/*
 * Makes a distinct engine class of GatheringToolView, adding nothing beyond the ENGINE_CLASS
 * declaration.
 */
#pragma once

#include "platform/core/ClassBase.h"
#include "player/gathering/GatheringToolView.h"

namespace Tundralis::Gameplay {

// The flamethrower's view.
class FlameThrowerView final : public GatheringToolView {
public:
    ENGINE_CLASS(FlameThrowerView, GatheringToolView)
};

}  // namespace Tundralis::Gameplay
