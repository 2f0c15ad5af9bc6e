#pragma once

#include <string>

#include "framework/reactive/IReactiveProperty.h"

namespace Tundralis::UI {

// One mission of the day in the missions' window.
class IDailyMissionRowViewModel {
public:
    virtual ~IDailyMissionRowViewModel() = default;
    // "Break objects"
    virtual Brask::Reactive::IReactiveProperty<std::string>& DescriptionText() = 0;
    // The day's count over the step's requirement ("3/5"); empty once the chain is finished.
    virtual Brask::Reactive::IReactiveProperty<std::string>& ProgressText() = 0;
    virtual Brask::Reactive::IReactiveProperty<bool>& IsClaimAvailable() = 0;
    virtual Brask::Reactive::IReactiveProperty<bool>& IsFinished() = 0;
    virtual void Claim() = 0;
};

}  // namespace Tundralis::UI
