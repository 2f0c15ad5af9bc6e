#pragma once

namespace Tundralis::Gameplay {

// The one button of a window hanging over the vehicle.
class IDrivingWindowViewModel {
public:
    virtual ~IDrivingWindowViewModel() = default;
    virtual void HandleDriveButtonClick() = 0;
};

}  // namespace Tundralis::Gameplay
