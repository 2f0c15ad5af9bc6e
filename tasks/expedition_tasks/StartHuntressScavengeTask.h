#pragma once

#include "tasks/expedition_tasks/LootDeliveryTaskWithRequirements.h"
#include "tasks/expedition_tasks/StartHuntressScavengeTaskSettings.h"

namespace Tundralis {
class IHuntressScavenges;
}

namespace Tundralis::Gameplay::Tasks {

// Start one of the huntress's scavenge events: its requirements are listed
// (through the local settings' huntress type-data asset); done once the event
// has left its preparation. Without the huntress's model it stays open.
class StartHuntressScavengeTask : public LootDeliveryTaskWithRequirements<StartHuntressScavengeTaskSettings> {
public:
    StartHuntressScavengeTask(int index, IModelsHolder* models, const TaskSettings* settings,
                              std::unique_ptr<IGameStateTaskDataRelatedProvider> provider);

    std::type_index ViewModelType() const override;
    bool IsCompleted() override;
    std::string GetLogString() const override;

protected:
    void CreateRequirements() override;
    const Expeditions::IExpeditionRequirement& GetRequirementById(const Brask::Guid& id) override;
    std::unique_ptr<ITaskRequirementProvider> GetTaskRequirementProvider(
        std::type_index providerType, const Expeditions::IExpeditionRequirement& requirement) override;

private:
    const IHuntressScavenges* _huntressScavengeModel = nullptr;
};

}  // namespace Tundralis::Gameplay::Tasks
