/*
 * Two independent signals, the settings' channel and the model's StartedGenerating event, set one
 * flag that IsCompleted returns. The base constructor has already looked up the deliverable, so
 * OnStarted just connects the signals for it.
 */
#include "tasks/expedition_tasks/InspectLootDeliveryTask.h"

#include "crafting/idleloot/LootDeliveryGeneratorModel.h"
#include "framework/TextFormat.h"
#include "tasks/IExpeditionRequirement.h"
#include "tasks/core/ModelsHolderExtensions.h"
#include "tasks/view_models/InspectLootDeliveryTaskViewModel.h"

namespace Tundralis::Gameplay::Tasks {

std::type_index InspectLootDeliveryTask::ViewModelType() const {
    return typeid(UI::Tasks::InspectLootDeliveryTaskViewModel);
}

// The flag is reset ahead of the early return, so a missing deliverable leaves the task incomplete
// with no subscriptions. A missing model or channel merely removes that one route to completion.
void InspectLootDeliveryTask::OnStarted() {
    LootDeliveryTask::OnStarted();
    _lootDeliveryModel = ModelsHolderExtensions::Find<LootDeliveryGeneratorModel>(Models());
    _inspected = false;
    if (_deliverable == nullptr) return;
    if (VoidEventChannelSO* channel = _taskSettings->EventChannel())
        _channel = Engine::Subscription(channel->OnEvent, [this] { _inspected = true; });
    if (_lootDeliveryModel != nullptr)
        _startedGenerating = Engine::Subscription(_lootDeliveryModel->StartedGenerating, [this](const SerializableGuid& source) {
            // The event covers all sources, so it is matched by the id kept at construction.
            if (!(source == _deliverableId)) return;
            _startedGenerating.Reset();
            _inspected = true;
        });
}

void InspectLootDeliveryTask::Dispose() {
    LootDeliveryTask::Dispose();
    _channel.Reset();
    _startedGenerating.Reset();
}

std::string InspectLootDeliveryTask::GetLogString() const {
    StringBuilder =
        Brask::TextFormat::Format("Inspect loot deliverable with id {0}", _taskSettings->LootDeliverableId().ToString());
    return StringBuilder;
}

}  // namespace Tundralis::Gameplay::Tasks
