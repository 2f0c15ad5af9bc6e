#pragma once

#include "tasks/view_models/ResourceTaskItemRequirementViewModel.h"

namespace Tundralis {
class IScavengeActivity;
}
namespace Tundralis::Gameplay::Tasks {
class ExpeditionAppliedResourceTaskRequirement;
}

namespace Tundralis::UI::Tasks {

// The row of a line met by putting items into a cargo: with the items at hand
// (and no scavenge running) its tap opens the expedition start window,
// otherwise it shows where the item comes from. A huntress line always shows the source.
class ExpeditionResourceAppliedTaskRequirementViewModel : public ResourceTaskItemRequirementViewModel {
public:
    ExpeditionResourceAppliedTaskRequirementViewModel(Gameplay::Tasks::ResourceTaskRequirement& requirement,
                                                      std::function<void()> showUpperObjective, IModelsHolder& models);

protected:
    void ShowSource() override;

private:
    IModelsHolder& _rowModels;
    IScavengeActivity* _scavengesModel = nullptr;
    Gameplay::Tasks::ExpeditionAppliedResourceTaskRequirement* _expeditionResourceTaskRequirement = nullptr;
};

}  // namespace Tundralis::UI::Tasks
