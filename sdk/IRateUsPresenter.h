#pragma once

#include "sdk/ReachedTask.h"

namespace Tundralis {

// The SDK-facing model's rate-us prompt, opened when the latest reached task
// is one of the remote rate-us tasks and the app is not rated yet.
class IRateUsPresenter {
public:
    virtual ~IRateUsPresenter() = default;

    // latestReachedTask may be null.
    virtual void TryShowRateUs(const ReachedTask* latestReachedTask) = 0;
};

}  // namespace Tundralis
