#pragma once

#include "tasks/expedition_tasks/ApplyExpeditionResourcesTaskSettings.h"
#include "tasks/expedition_tasks/ExpeditionTaskWithRequirements.h"

namespace Tundralis::Gameplay::Expeditions {
class IExpeditionsCargo;
}

namespace Tundralis::Gameplay::Tasks {

// Reserve one resource requirement of the segment as cargo: one line, done
// once the cargo reserved for the segment reaches the required amount. The
// camera frames where the resource comes from.
class ApplyExpeditionResourceTask : public ExpeditionTaskWithRequirements<ApplyExpeditionResourcesTaskSettings> {
public:
    ApplyExpeditionResourceTask(int index, IModelsHolder* models, const TaskSettings* settings,
                                std::unique_ptr<IGameStateTaskDataRelatedProvider> provider);

    std::type_index ViewModelType() const override;
    bool IsCompleted() override;
    std::optional<std::vector<ICameraFocusable*>> ProvideCameraTarget() override;
    std::string GetLogString() const override;

protected:
    void CreateRequirements() override;

private:
    // The tracked resource requirement of the loaded segment, kept once found;
    // null while the segment's data is missing or names no such resource.
    const Expeditions::IExpeditionRequirement* ResourceRequirement();

    Expeditions::IExpeditionsCargo* _expeditionsCargoModel;
    const Expeditions::IExpeditionRequirement* _expeditionResourceRequirement = nullptr;
    bool _missingLogged = false;
};

}  // namespace Tundralis::Gameplay::Tasks
