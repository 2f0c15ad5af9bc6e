#pragma once

#include "tasks/expedition_tasks/ClaimLootDeliveryTaskSettings.h"
#include "tasks/expedition_tasks/LootDeliveryTask.h"

namespace Tundralis {
class LootDeliveryGeneratorModel;
}

namespace Tundralis::Gameplay::Tasks {

// Claim the delivery: done while the source's generation record is claimed
// (until a new generation starts); it reads the generator by id, so the
// deliverable need not be in the scene.
class ClaimLootDeliveryTask : public LootDeliveryTask<ClaimLootDeliveryTaskSettings> {
public:
    ClaimLootDeliveryTask(int index, IModelsHolder* models, const TaskSettings* settings,
                          std::unique_ptr<IGameStateTaskDataRelatedProvider> provider);

    std::type_index ViewModelType() const override;
    bool IsCompleted() override;
    std::string GetLogString() const override;

private:
    const LootDeliveryGeneratorModel* _lootDeliveryModel;
};

}  // namespace Tundralis::Gameplay::Tasks
