/*
 * Polls the loot generator's record for the deliverable named in the settings and reports whether
 * it is claimed. The generator is looked up once, in the constructor, while the record is fetched
 * anew on each poll, so the answer follows the record's current state.
 */
#include "tasks/expedition_tasks/ClaimLootDeliveryTask.h"

#include "crafting/idleloot/LootDeliveryGenerationSerializable.h"
#include "crafting/idleloot/LootDeliveryGeneratorModel.h"
#include "framework/TextFormat.h"
#include "tasks/IExpeditionRequirement.h"
#include "tasks/core/ModelsHolderExtensions.h"
#include "tasks/view_models/ClaimLootDeliveryTaskViewModel.h"

namespace Tundralis::Gameplay::Tasks {

ClaimLootDeliveryTask::ClaimLootDeliveryTask(int index, IModelsHolder* models, const TaskSettings* settings,
                                             std::unique_ptr<IGameStateTaskDataRelatedProvider> provider)
    : LootDeliveryTask(index, models, settings, std::move(provider)),
      _lootDeliveryModel(ModelsHolderExtensions::Find<LootDeliveryGeneratorModel>(models)) {}

std::type_index ClaimLootDeliveryTask::ViewModelType() const {
    return typeid(UI::Tasks::ClaimLootDeliveryTaskViewModel);
}

bool ClaimLootDeliveryTask::IsCompleted() {
    // A generator model that was absent at construction is not searched for again, so such a task
    // stays incomplete.
    if (_lootDeliveryModel == nullptr) return false;
    const LootDeliveryGenerationSerializable* generation = _lootDeliveryModel->GetGeneration(_taskSettings->LootDeliverableId());
    // No record for this id counts as not claimed.
    return generation != nullptr && generation->IsClaimed;
}

std::string ClaimLootDeliveryTask::GetLogString() const {
    StringBuilder =
        Brask::TextFormat::Format("Claim loot delivery from source {0}", _taskSettings->LootDeliverableId().ToString());
    return StringBuilder;
}

}  // namespace Tundralis::Gameplay::Tasks
