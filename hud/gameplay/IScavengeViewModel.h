#pragma once

#include <memory>

#include "framework/IDisposable.h"

namespace Tundralis::UI {

class ILeaveToBaseButtonViewModel;

// The HUD's scavenge panel, shown during a scavenge.
class IScavengeViewModel : public Brask::IDisposable {
public:
    ~IScavengeViewModel() override = default;
    virtual std::shared_ptr<ILeaveToBaseButtonViewModel> LeaveButtonViewModel() const = 0;
};

}  // namespace Tundralis::UI
