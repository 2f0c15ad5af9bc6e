#pragma once

#include "expeditions/hub/ExpeditionSegmentDataReference.h"

namespace Tundralis::Gameplay {

class ExpeditionSegmentInfoData;

// A loadable reference to one segment's ExpeditionSegmentInfoData asset.
class ExpeditionSegmentInfoDataReference final
    : public ExpeditionSegmentDataReference<ExpeditionSegmentInfoDataReference, ExpeditionSegmentInfoData> {
public:
    using ExpeditionSegmentDataReference::ExpeditionSegmentDataReference;
};

}  // namespace Tundralis::Gameplay
