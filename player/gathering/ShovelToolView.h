/*
 * Gives the shovel a view class of its own, adding no behaviour to the base view.
 */
#pragma once

#include "platform/core/ClassBase.h"
#include "player/gathering/GatheringToolView.h"

namespace Tundralis::Gameplay {

// The shovel's view.
class ShovelToolView final : public GatheringToolView {
public:
    ENGINE_CLASS(ShovelToolView, GatheringToolView)
};

}  // namespace Tundralis::Gameplay
