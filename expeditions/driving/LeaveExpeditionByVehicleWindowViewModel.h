#pragma once

#include <functional>

#include "expeditions/driving/IDrivingWindowViewModel.h"
#include "framework/IDisposable.h"
#include "platform/core/Event.h"

namespace Brask::UICore {
class IUICallbacksBridge;
class UIEntity;
}  // namespace Brask::UICore

namespace Tundralis::Gameplay {

namespace Expeditions {
class IExpeditionsController;
}
class DrivingModel;

// The leave button on the last chunk: the player climbs on, and unless a
// screen other than a world window opened meanwhile, the controller is asked
// to exit; otherwise (or when the leave window closes without leaving) the
// player gets off again.
class LeaveExpeditionByVehicleWindowViewModel : public IDrivingWindowViewModel, public Brask::IDisposable {
public:
    LeaveExpeditionByVehicleWindowViewModel(Expeditions::IExpeditionsController* expeditionsControllerModel,
                                            DrivingModel& drivingModel, Brask::UICore::IUICallbacksBridge* uiEvents,
                                            std::function<void()> onLeaveExpeditionClick);
    ~LeaveExpeditionByVehicleWindowViewModel() override;

    void HandleDriveButtonClick() override;
    void OnUIEntityShowingStarted(Brask::UICore::UIEntity* entity);
    void OnGetOnBikeFinished();
    void GetOffVehicle();
    bool WasGetOnInterrupted() const { return _wasGetOnInterrupted; }
    void Dispose() override;

private:
    Expeditions::IExpeditionsController* _expeditionsControllerModel;
    DrivingModel& _drivingModel;
    Brask::UICore::IUICallbacksBridge* _uiModel;
    std::function<void()> _onLeaveExpeditionClick;
    bool _wasGetOnInterrupted = false;
    Engine::SubscriptionId _showingStarted = 0;
    bool _subscribed = false;
};

}  // namespace Tundralis::Gameplay
