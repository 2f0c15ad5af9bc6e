#pragma once

#include <functional>

#include "framework/IDisposable.h"

namespace Tundralis {

class ProgressBarAnimatedViewModel;

// The friendship increase window's view of its model: the bar and the
// animated addition of the points just earned.
class ICompanionFriendshipIncreaseViewModel : public Brask::IDisposable {
public:
    virtual ProgressBarAnimatedViewModel& ProgressBar() = 0;
    // `started` as the bar begins to fill, `completed` as it ends.
    virtual void IncreasePoints(int points, std::function<void()> started, std::function<void()> completed) = 0;
};

}  // namespace Tundralis
