#pragma once

#include <optional>

#include "tasks/core/TypedTask.h"
#include "tasks/requirements/ITaskWithRequirements.h"

namespace Tundralis::Gameplay::Tasks {

// A task kind completed when every line of its requirement list is. The list
// is built when the task starts; an empty list never completes.
template <typename SettingsType>
class TaskWithRequirements : public TypedTask<SettingsType>, public ITaskWithRequirements {
public:
    using TypedTask<SettingsType>::TypedTask;

    ~TaskWithRequirements() override {
        if (_requirements)
            for (const auto& requirement : *_requirements) requirement->Dispose();
    }

    bool IsCompleted() override { return AreAllRequirementsCompleted(); }

    const ITaskRequirement::List* TaskRequirements() const override {
        return _requirements ? &*_requirements : nullptr;
    }
    Engine::Event<>& RequirementsUpdated() override { return _requirementsUpdated; }

    void UpdateAllRequirements() override {
        if (!_requirements) return;
        if (this->CheckCompletion()) {
            CallRequirementsUpdated();
            return;
        }
        for (const auto& requirement : *_requirements) {
            // Met lines are not asked again here.
            if (!requirement->IsCompleted().Value()) requirement->UpdateRequirement();
            CallRequirementsUpdated();
        }
    }

    void CallRequirementsUpdated() {
        if (_requirementsUpdated.ListenerCount() > 0) _requirementsUpdated.Raise();
    }
    void UpdateRequirement(ITaskRequirement* requirement) {
        if (requirement == nullptr) return;
        requirement->UpdateRequirement();
        CallRequirementsUpdated();
    }
    void ForceCompleteRequirements() {
        if (!_requirements) return;
        for (const auto& requirement : *_requirements) {
            requirement->ForceComplete();
            CallRequirementsUpdated();
        }
    }

protected:
    void OnStarted() override {
        TypedTask<SettingsType>::OnStarted();
        CreateRequirements();
        CallRequirementsUpdated();
    }

    // Fills _requirements; each kind updates each line and creates its
    // sub-lines in its own order.
    virtual void CreateRequirements() = 0;

    std::optional<ITaskRequirement::List> _requirements;

private:
    Engine::Event<> _requirementsUpdated;
};

}  // namespace Tundralis::Gameplay::Tasks
