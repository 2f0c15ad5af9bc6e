#pragma once

#include "player/gathering/GatheringDamageInfo.h"
#include "player/gathering/GatheringTargetInfo.h"

namespace Tundralis::Gameplay {

class IGatheringTool;

// The feedback of one tool kind for each step of automatic gathering; every
// step shows nothing unless a kind overrides it.
class GatheringVisualizer {
public:
    virtual ~GatheringVisualizer() = default;
    // A hit damaged the target.
    virtual void VisualizeHit(const GatheringTargetInfo& target, bool isMainTarget, const GatheringDamageInfo& damage,
                              const IGatheringTool& gatheringTool) = 0;
    // A hit met a target above the tool's level.
    virtual void VisualizeFailedHit(const GatheringTargetInfo&, const IGatheringTool&) {}
    // Gathering or failed gathering starts.
    virtual void VisualizeGatheringStart(const GatheringTargetInfo&, const IGatheringTool&) {}
    // The tool's per-hit items are missing when starting.
    virtual void VisualizeNotEnoughItems(const GatheringTargetInfo&, const IGatheringTool&) {}
};

}  // namespace Tundralis::Gameplay
