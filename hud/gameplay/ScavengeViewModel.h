#pragma once

#include <memory>

#include "hud/gameplay/IScavengeViewModel.h"

namespace Tundralis {
class IModelsHolder;
}

namespace Tundralis::UI {

class LeaveScavengeButtonViewModel;

// The scavenge panel's view model: its leave button over the state's models.
class ScavengeViewModel final : public IScavengeViewModel {
public:
    explicit ScavengeViewModel(IModelsHolder& models);
    ~ScavengeViewModel() override;

    std::shared_ptr<ILeaveToBaseButtonViewModel> LeaveButtonViewModel() const override;
    LeaveScavengeButtonViewModel& LeaveButton() const { return *_leaveButtonViewModel; }
    void Dispose() override;

private:
    std::shared_ptr<LeaveScavengeButtonViewModel> _leaveButtonViewModel;
};

}  // namespace Tundralis::UI
