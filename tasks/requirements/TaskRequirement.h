#pragma once

#include "framework/reactive/ReactiveProperty.h"
#include "tasks/requirements/ITaskRequirement.h"

namespace Tundralis {
class IModelsHolder;
}

namespace Tundralis::Gameplay::Tasks {

// The common part of every requirement line.
class TaskRequirement : public ITaskRequirement {
public:
    explicit TaskRequirement(IModelsHolder* models) : _models(models) {}
    ~TaskRequirement() override;
    TaskRequirement(const TaskRequirement&) = delete;
    TaskRequirement& operator=(const TaskRequirement&) = delete;

    const List& SubRequirements() const override { return _subRequirements; }
    Engine::Event<>& RequirementUpdated() override { return _requirementUpdated; }
    const Brask::Reactive::IReactiveProperty<bool>& IsCompleted() const final { return _isCompleted; }
    Brask::Reactive::IReactiveProperty<bool>& IsCompleted() final { return _isCompleted; }
    void CreateSubRequirements() override {}
    void UpdateRequirement() override;
    void ForceComplete() final;
    // Drops the models, the sub-lines and every listener; a disposed line is
    // not updated again. A second call does nothing.
    void Dispose() override;

protected:
    IModelsHolder* _models;
    Brask::Reactive::ReactiveProperty<bool> _isCompleted{false};
    List _subRequirements;

private:
    Engine::Event<> _requirementUpdated;
};

}  // namespace Tundralis::Gameplay::Tasks
