#pragma once

#include "expeditions/hub/ExpeditionSegmentDataReference.h"

namespace Tundralis::Gameplay {

class ExpeditionSegmentContentData;

// A loadable reference to one segment's ExpeditionSegmentContentData asset.
class ExpeditionSegmentContentDataReference final
    : public ExpeditionSegmentDataReference<ExpeditionSegmentContentDataReference, ExpeditionSegmentContentData> {
public:
    using ExpeditionSegmentDataReference::ExpeditionSegmentDataReference;
};

}  // namespace Tundralis::Gameplay
