#pragma once

#include <vector>

#include "tasks/expedition_tasks/IExpeditionRequirementChangeListener.h"

namespace Tundralis {
class IModelsHolder;
}

namespace Tundralis::Gameplay::Tasks {

// The common part of the change listeners: the lines it watches, handed over
// when it is made and never changed, and the event it raises for them. Each
// listener takes (models holder, lines), subscribes to its model event when
// made and unsubscribes on Dispose.
class ExpeditionRequirementUpdateListener : public IExpeditionRequirementChangeListener {
public:
    using Lines = std::vector<ITaskRequirement*>;

    ExpeditionRequirementUpdateListener(IModelsHolder* models, Lines lines)
        : _models(models), _expeditionRequirements(std::move(lines)) {}

    Engine::Event<ITaskRequirement*>& ShouldUpdateRequirement() override { return _shouldUpdateRequirement; }
    void Dispose() override {}
    const Lines& WatchedLines() const { return _expeditionRequirements; }

protected:
    void CallShouldUpdateRequirement(ITaskRequirement* line) { _shouldUpdateRequirement.Raise(line); }

    IModelsHolder* _models;
    Lines _expeditionRequirements;

private:
    Engine::Event<ITaskRequirement*> _shouldUpdateRequirement;
};

}  // namespace Tundralis::Gameplay::Tasks
