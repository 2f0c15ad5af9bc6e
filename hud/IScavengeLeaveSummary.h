#pragma once

namespace Tundralis {

// The running scavenge's leave summary (LeaveWithResourcesInfoWindow with the
// scavenge's view model, shown releasing every window but the root one).
class IScavengeLeaveSummary {
public:
    virtual ~IScavengeLeaveSummary() = default;
    virtual void ShowScavengeLeaveWindow() = 0;
};

}  // namespace Tundralis
