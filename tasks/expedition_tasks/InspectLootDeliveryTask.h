#pragma once

#include "platform/core/Event.h"
#include "tasks/expedition_tasks/InspectLootDeliveryTaskSettings.h"
#include "tasks/expedition_tasks/LootDeliveryTask.h"

namespace Tundralis {
class LootDeliveryGeneratorModel;
}

namespace Tundralis::Gameplay::Tasks {

// Inspect the deliverable: done once its inspected channel fires (whoever
// raises it) or a delivery starts for it. Without the deliverable in the
// scene it never completes.
class InspectLootDeliveryTask : public LootDeliveryTask<InspectLootDeliveryTaskSettings> {
public:
    using LootDeliveryTask::LootDeliveryTask;

    std::type_index ViewModelType() const override;
    bool IsCompleted() override { return _inspected; }
    std::string GetLogString() const override;
    void Dispose() override;

protected:
    void OnStarted() override;

private:
    LootDeliveryGeneratorModel* _lootDeliveryModel = nullptr;
    bool _inspected = false;
    Engine::Subscription _channel;
    Engine::Subscription _startedGenerating;
};

}  // namespace Tundralis::Gameplay::Tasks
