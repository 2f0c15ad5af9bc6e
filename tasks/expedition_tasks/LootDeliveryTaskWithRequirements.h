/*
 * Joins the deliverable lookup of one base with the requirement lines of the other. Starting runs
 * the base start, the concrete kind's CreateRequirements, the ready mark and a final update, in
 * that order.
 */
#pragma once

#include <memory>

#include "tasks/expedition_tasks/LootDeliveryTask.h"
#include "tasks/expedition_tasks/ProvidedRequirementsTask.h"

namespace Tundralis::Gameplay::Tasks {

// A deliverable-bound task with requirement lines, built at once when it
// starts, through the type-data asset the concrete kind hands over.
template <typename T>
class LootDeliveryTaskWithRequirements : public LootDeliveryTask<T>, public ProvidedRequirementsTask {
public:
    LootDeliveryTaskWithRequirements(int index, IModelsHolder* models, const TaskSettings* settings,
                                     std::unique_ptr<IGameStateTaskDataRelatedProvider> provider,
                                     const Expeditions::IExpeditionRequirementTypeData* dataTypeSettings)
        : LootDeliveryTask<T>(index, models, settings, std::move(provider)),
          ProvidedRequirementsTask(models, dataTypeSettings) {}

    // Providers and listeners are released here, while the lines stay readable until the
    // requirement base is destroyed.
    void Dispose() override {
        LootDeliveryTask<T>::Dispose();
        DisposeProvidersAndListeners();
    }

protected:
    // Lines are marked ready before the last update, so its handlers already see AreLinesReady
    // return true.
    void OnStarted() override {
        LootDeliveryTask<T>::OnStarted();
        CreateRequirements();
        MarkLinesReady();
        CallRequirementsUpdated();
    }

    virtual void CreateRequirements() = 0;
    // Bridges the two bases: the requirement side asks, the task side answers.
    bool CheckOwnerCompletion() override { return this->CheckCompletion(); }
};

}  // namespace Tundralis::Gameplay::Tasks
