/*
 * Passes each click on to the driving model, which is held by reference and so must outlive this
 * object.
 */
#include "expeditions/driving/ContinueDrivingWindowViewModel.h"

#include "expeditions/driving/DrivingModel.h"

namespace Tundralis::Gameplay {

void ContinueDrivingWindowViewModel::HandleDriveButtonClick() { _drivingModel.ContinueDriving(); }

}  // namespace Tundralis::Gameplay
