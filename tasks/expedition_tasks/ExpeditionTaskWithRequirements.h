/*
 * Joins the stage task's start routine to the line handling of ProvidedRequirementsTask. When the
 * routine ends, the derived task's CreateRequirements builds the lines, which are then marked
 * ready and announced. The overrides let the line handling look up a requirement by id, make its
 * provider and check completion. Requirements come from the segment the stages model holds as
 * chosen, while providers get the ids from the task's own settings.
 */
#pragma once

#include <memory>

#include "platform/core/TypeRegistry.h"
#include "spine/settings/LocalSettingsCollection.h"
#include "spine/settings/SettingsModel.h"
#include "tasks/expedition_tasks/ExpeditionStageTask.h"
#include "tasks/expedition_tasks/IExpeditionRequirementTypeData.h"
#include "tasks/expedition_tasks/IExpeditionRequirementsList.h"
#include "tasks/expedition_tasks/ProvidedRequirementsTask.h"

namespace Tundralis::Gameplay::Tasks {

// An expedition stage task with the segment's requirement lines, built when
// the start routine has run, through the providers and listeners the local
// settings' expedition requirement type-data asset names.
template <typename T>
class ExpeditionTaskWithRequirements : public ExpeditionStageTask<T>, public ProvidedRequirementsTask {
public:
    ExpeditionTaskWithRequirements(int index, IModelsHolder* models, const TaskSettings* settings,
                                   std::unique_ptr<IGameStateTaskDataRelatedProvider> provider)
        : ExpeditionStageTask<T>(index, models, settings, std::move(provider)),
          ProvidedRequirementsTask(models, TypeData(models)) {}

    // The stage part goes first: it clears the alive flag, so a waiting start routine cannot
    // resume and build lines after the providers and listeners are gone.
    void Dispose() override {
        ExpeditionStageTask<T>::Dispose();
        DisposeProvidersAndListeners();
    }

protected:
    void OnStageStarted() override {
        ExpeditionStageTask<T>::OnStageStarted();
        // The lines must exist before they are marked ready, and the update is raised last so that
        // whoever hears it finds the finished set.
        CreateRequirements();
        MarkLinesReady();
        CallRequirementsUpdated();
    }

    // Also runs after a preload that threw, since the start routine logs the error and goes on; an
    // implementation must therefore expect SegmentRequirements to be null.
    virtual void CreateRequirements() = 0;

    // The chosen segment's requirements; null before its data is loaded.
    const Expeditions::IExpeditionRequirementsList* SegmentRequirements() const {
        return this->_expeditionsModel != nullptr ? this->_expeditionsModel->ChoosenSegmentRequirements() : nullptr;
    }

    const Expeditions::IExpeditionRequirement& GetRequirementById(const Brask::Guid& id) override {
        const auto* requirements = SegmentRequirements();
        if (requirements == nullptr) throw std::out_of_range("There is no segment data for requirement " + id.ToString());
        return requirements->FindRequirementWithId(id);
    }

    std::unique_ptr<ITaskRequirementProvider> GetTaskRequirementProvider(
        std::type_index providerType, const Expeditions::IExpeditionRequirement& requirement) override {
        const T& settings = *this->_taskSettings;
        return CreateProvider(providerType, this->Models(), settings.ExpeditionId(), settings.SegmentId(), &requirement);
    }

    bool CheckOwnerCompletion() override { return this->CheckCompletion(); }

private:
    // Static because it supplies an argument for the second base while the object is still being
    // constructed. Gives null without a settings model.
    static const Expeditions::IExpeditionRequirementTypeData* TypeData(IModelsHolder* models) {
        const auto* settings = ModelsHolderExtensions::Find<SettingsModel>(models);
        return settings != nullptr
                   ? settings->Local().template ExpeditionDataTypeSettings<Expeditions::IExpeditionRequirementTypeData>()
                   : nullptr;
    }
};

}  // namespace Tundralis::Gameplay::Tasks
