#pragma once

#include <string>

#include "framework/reactive/ReactiveProperty.h"
#include "hud/gameplay/IDailyMissionsViewModel.h"
#include "platform/core/Event.h"

namespace Tundralis {
class DailyMissionsModel;
class TimeModel;
}  // namespace Tundralis

namespace Tundralis::UI {

// The HUD's daily missions button over the missions' model: the time to the
// reset (each second), the claimable mark (after every change of the missions
// or their progress), and the tap that opens the missions' window.
class DailyMissionsViewModel final : public IDailyMissionsViewModel {
public:
    DailyMissionsViewModel(DailyMissionsModel& missions, TimeModel* timeModel);
    ~DailyMissionsViewModel() override;

    Brask::Reactive::IReactiveProperty<std::string>& TimeLeftText() override { return _timeLeftText; }
    Brask::Reactive::IReactiveProperty<bool>& IsClaimAvailable() override { return _isClaimAvailable; }
    void HandleButtonClick() override;
    void Dispose() override;

private:
    void Refresh();
    void RefreshTimeLeft();

    DailyMissionsModel& _missions;
    Brask::Reactive::ReactiveProperty<std::string> _timeLeftText;
    Brask::Reactive::ReactiveProperty<bool> _isClaimAvailable;
    Engine::Subscription _missionsSubscription;
    Engine::Subscription _tickSubscription;
    bool _disposed = false;
};

}  // namespace Tundralis::UI
