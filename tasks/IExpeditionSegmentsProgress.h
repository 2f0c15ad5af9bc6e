#pragma once

#include "framework/Guid.h"

namespace Tundralis::Gameplay::Expeditions {

// The saved expedition progress as other features read it;
// ExpeditionsControllerModel implements it.
class IExpeditionSegmentsProgress {
public:
    virtual ~IExpeditionSegmentsProgress() = default;

    // Whether the saved progress marks that segment of that expedition done.
    virtual bool IsExpeditionSegmentCompleted(const Brask::Guid& expeditionId, const Brask::Guid& segmentId) const = 0;
};

}  // namespace Tundralis::Gameplay::Expeditions
