#pragma once

#include <functional>
#include <memory>
#include <type_traits>

#include "tasks/expedition_tasks/ITaskRequirementProvider.h"
#include "tasks/expedition_tasks/RequirementOwner.h"
#include "tasks/view_models/ITaskItemRequirementViewModel.h"

namespace Tundralis {
class IModelsHolder;
}
namespace Tundralis::Gameplay::Expeditions {
class IExpeditionRequirement;
}

namespace Tundralis::Gameplay::Tasks {

// A provider over one data requirement: it makes lines of the class Line for
// the requirement's owner and Row rows for them. The expedition and the
// huntress providers differ only in the owner their constructor takes.
template <typename Line, typename Row>
class RequirementForTaskProvider : public ITaskRequirementProvider {
public:
    RequirementForTaskProvider(IModelsHolder* models, RequirementOwner owner,
                               const Expeditions::IExpeditionRequirement* requirement)
        : _models(models), _owner(std::move(owner)), _expeditionRequirement(requirement) {}

    std::unique_ptr<ITaskRequirement> GetTaskRequirementInstance() override {
        return std::make_unique<Line>(_models, _expeditionRequirement, _owner);
    }

    std::shared_ptr<UI::Tasks::ITaskItemRequirementViewModel> GetTaskRequirementViewModelInstance(
        ITaskRequirement& requirement) override {
        auto* line = dynamic_cast<Line*>(&requirement);
        if (line == nullptr || _models == nullptr) return nullptr;
        if constexpr (std::is_constructible_v<Row, Line&, std::function<void()>, IModelsHolder&>)
            return std::make_shared<Row>(*line, std::function<void()>{}, *_models);
        else
            return std::make_shared<Row>(*line, *_models);
    }

    std::type_index TaskRequirementType() const override { return typeid(Line); }
    const Expeditions::IExpeditionRequirement* ExpeditionRequirement() const { return _expeditionRequirement; }
    const RequirementOwner& Owner() const { return _owner; }

    void Dispose() override { _models = nullptr; }

protected:
    IModelsHolder* _models;
    RequirementOwner _owner;
    const Expeditions::IExpeditionRequirement* _expeditionRequirement;
};

// Made by class with (models holder, expedition id, segment id, data requirement).
template <typename Line, typename Row>
class ExpeditionRequirementForTaskProvider : public RequirementForTaskProvider<Line, Row> {
public:
    ExpeditionRequirementForTaskProvider(IModelsHolder* models, SerializableGuid expeditionId, SerializableGuid segmentId,
                                         const Expeditions::IExpeditionRequirement* requirement)
        : RequirementForTaskProvider<Line, Row>(models, RequirementOwner{std::move(expeditionId), std::move(segmentId), {}},
                                                requirement) {}
};

// Made by class with (models holder, huntress event id, data requirement).
template <typename Line, typename Row>
class HuntressScavengeRequirementForTaskProvider : public RequirementForTaskProvider<Line, Row> {
public:
    HuntressScavengeRequirementForTaskProvider(IModelsHolder* models, SerializableGuid eventId,
                                               const Expeditions::IExpeditionRequirement* requirement)
        : RequirementForTaskProvider<Line, Row>(models, RequirementOwner{{}, {}, std::move(eventId)}, requirement) {}
};

}  // namespace Tundralis::Gameplay::Tasks
