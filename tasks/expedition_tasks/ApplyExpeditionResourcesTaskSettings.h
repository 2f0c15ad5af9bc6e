#pragma once

#include "tasks/expedition_tasks/ExpeditionStageTaskSettings.h"

namespace Tundralis::Gameplay::Tasks {

// Reserve one resource requirement of the segment as cargo.
class ApplyExpeditionResourcesTaskSettings : public ExpeditionStageTaskSettings {
public:
    std::type_index TaskType() const override;
    void ReadFields(Engine::FieldReader& fields) override;
    const SerializableGuid& RequirementIdToTrack() const { return _resourceRequirementIdToTrack; }

private:
    SerializableGuid _resourceRequirementIdToTrack;
};

}  // namespace Tundralis::Gameplay::Tasks
