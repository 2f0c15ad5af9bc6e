#pragma once

#include "expeditions/driving/IDrivingWindowViewModel.h"

namespace Tundralis::Gameplay {

class DrivingModel;

// The continue button at a stop: a click starts the next leg.
class ContinueDrivingWindowViewModel : public IDrivingWindowViewModel {
public:
    explicit ContinueDrivingWindowViewModel(DrivingModel& drivingModel) : _drivingModel(drivingModel) {}
    void HandleDriveButtonClick() override;

private:
    DrivingModel& _drivingModel;
};

}  // namespace Tundralis::Gameplay
