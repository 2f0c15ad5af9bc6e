/*
 * Builds the three steps up front, keyed by their concrete type, and switches between them by that
 * key. The download step gets a reference to this object, so it can ask for a switch itself.
 */
#include "backend/cloudsave/steps/CloudSaveStepsProcessor.h"

#include <stdexcept>
#include <string>

#include "backend/cloudsave/steps/CloudSaveDataConflictStep.h"
#include "backend/cloudsave/steps/CloudSaveDownloadStep.h"
#include "backend/cloudsave/steps/CloudSaveUploadDataStep.h"

namespace Tundralis::CloudSave {

CloudSaveStepsProcessor::CloudSaveStepsProcessor(ICloudSaveService& cloudSaveService, Brask::UICore::UIModel* uiModel,
                                                 SavingModel& savingModel, Korvane::Ormavel::Logger::ILogger* logger,
                                                 CloudAnalyticsModel* analyticsModel, CloudSaveData& data) {
    Register(std::make_unique<CloudSaveDownloadStep>(*this, cloudSaveService, uiModel, savingModel, logger,
                                                     analyticsModel, data));
    Register(std::make_unique<CloudSaveDataConflictStep>(uiModel));
    Register(std::make_unique<CloudSaveUploadDataStep>(cloudSaveService, data));
}

CloudSaveStepsProcessor::~CloudSaveStepsProcessor() = default;

ICloudSaveStep& CloudSaveStepsProcessor::GetStepInstance(std::type_index step) {
    const auto it = _steps.find(step);
    if (it == _steps.end()) throw std::out_of_range(std::string("No cloud-save step ") + step.name());
    return *it->second;
}

void CloudSaveStepsProcessor::SetNewStep(std::type_index step) {
    // Looked up before anything changes: an unregistered type throws here, with the current step
    // neither left nor replaced.
    ICloudSaveStep& next = GetStepInstance(step);
    if (_current != nullptr) _current->Out();
    // Set before In(), so a step that switches again from inside In() is itself the one that gets
    // Out().
    _current = &next;
    next.In();
}

}  // namespace Tundralis::CloudSave
