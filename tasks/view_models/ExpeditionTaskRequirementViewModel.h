#pragma once

#include <vector>

#include "crafting/ICameraFocusable.h"
#include "tasks/view_models/TaskItemRequirementViewModelBase.h"

namespace Tundralis {
class IModelsHolder;
class IScavengeActivity;
}  // namespace Tundralis
namespace Tundralis::Gameplay {
class IGameplayCameraFocus;
}

namespace Tundralis::UI::Tasks {

// What the expedition rows share without their line class: the camera and
// the scavenge state, and the scavenge's exit as the target during a scavenge.
class ExpeditionTaskRequirementRowBase {
public:
    explicit ExpeditionTaskRequirementRowBase(IModelsHolder& models);

protected:
    // Focuses the targets of the place that advances the line, or the
    // scavenge's exit while a scavenge runs.
    void FocusOn(const std::vector<Gameplay::ICameraFocusable*>& targets) const;
    bool IsScavengeActive() const;
    // Exactly one entry: the first registered scavenge exit, or null.
    static std::vector<Gameplay::ICameraFocusable*> GetScavengeCameraTarget();

    Gameplay::IGameplayCameraFocus* _gameplayCameraModel = nullptr;
    IScavengeActivity* _scavengesModel = nullptr;
};

// The row of an expedition requirement line other than a resource: its tap
// focuses the crafter, workshop or object that advances the line; it never
// has sub-rows.
template <typename ExpeditionRequirementType>
class ExpeditionTaskRequirementViewModel : public TaskItemRequirementViewModelBase<ExpeditionRequirementType>,
                                           protected ExpeditionTaskRequirementRowBase {
public:
    ExpeditionTaskRequirementViewModel(ExpeditionRequirementType& requirement, IModelsHolder& models)
        : TaskItemRequirementViewModelBase<ExpeditionRequirementType>(requirement),
          ExpeditionTaskRequirementRowBase(models) {
        this->RefreshView();
    }

    void CreateSubRequirementViews() override {}

protected:
    void ShowSource() override {
        if (this->_taskRequirement.IsCompleted().Value()) return;
        FocusOn(IsScavengeActive() ? GetScavengeCameraTarget() : ProvideCameraTarget());
    }
    // Exactly one entry, null when the scene has no such object.
    virtual std::vector<Gameplay::ICameraFocusable*> ProvideCameraTarget() const = 0;
};

}  // namespace Tundralis::UI::Tasks
