#pragma once

#include <memory>
#include <string>

#include "framework/IDisposable.h"
#include "framework/reactive/IReactiveListProperty.h"
#include "framework/reactive/IReactiveProperty.h"

namespace Tundralis::UI {

class IDailyMissionRowViewModel;

// What the daily missions' window shows: the time to the reset, the day's
// missions, the milestones' progress and what its buttons do.
class IDailyMissionsWindowViewModel : public Brask::IDisposable {
public:
    // The largest unit of the time to the reset ("5h"); empty before the first missions.
    virtual Brask::Reactive::IReactiveProperty<std::string>& TimeLeftText() = 0;
    // One row per mission of the day, in the day's order.
    virtual Brask::Reactive::IReactiveListProperty<std::shared_ptr<IDailyMissionRowViewModel>>& Missions() = 0;
    // The day's tokens over the next unclaimed milestone's need ("20/30"), or the tokens alone once all are claimed.
    virtual Brask::Reactive::IReactiveProperty<std::string>& MilestonesText() = 0;
    virtual Brask::Reactive::IReactiveProperty<bool>& IsMilestoneClaimAvailable() = 0;
    // Claims the first reached, unclaimed milestone.
    virtual void ClaimMilestone() = 0;
    virtual void Close() = 0;
};

}  // namespace Tundralis::UI
