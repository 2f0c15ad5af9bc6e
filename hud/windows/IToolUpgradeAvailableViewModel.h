#pragma once

#include <memory>
#include <string>
#include <vector>

#include "framework/IDisposable.h"
#include "hud/windows/IUpgradeRequirementViewModel.h"

namespace Tundralis::UI {

// The upgrade offer of a tool workbench: the level to reach, the tool's icon
// and one row per item the craft takes at its start.
class IToolUpgradeAvailableViewModel : public Brask::IDisposable {
public:
    using Requirements = std::vector<std::shared_ptr<IUpgradeRequirementViewModel>>;

    virtual int Level() const = 0;
    virtual const std::string& Icon() const = 0;
    virtual const Requirements& RequirementsViewModels() const = 0;
};

}  // namespace Tundralis::UI
