#pragma once

#include "tasks/expedition_tasks/ExpeditionStageTaskSettings.h"
#include "framework/channels/VoidEventChannelSO.h"

namespace Tundralis::Gameplay::Tasks {

// Inspect the hub's expedition entrance: close its window, or start the segment.
class InspectExpeditionEntranceTaskSettings : public ExpeditionStageTaskSettings {
public:
    std::type_index TaskType() const override;
    void ReadFields(Engine::FieldReader& fields) override;
    // The expedition window's close channel; null when the asset names none.
    VoidEventChannelSO* EventChannel() const { return _expeditionWindowCloseChannel; }

private:
    VoidEventChannelSO* _expeditionWindowCloseChannel = nullptr;
};

}  // namespace Tundralis::Gameplay::Tasks
