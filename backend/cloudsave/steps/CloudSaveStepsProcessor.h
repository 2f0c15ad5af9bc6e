#pragma once

#include <memory>
#include <typeindex>
#include <unordered_map>

#include "backend/cloudsave/steps/ICloudSaveStepsProcessor.h"

namespace Brask::UICore {
class UIModel;
}
namespace Korvane::Ormavel::Logger {
class ILogger;
}

namespace Tundralis {
class SavingModel;
}

namespace Tundralis::CloudSave {

class CloudAnalyticsModel;
class CloudSaveData;
class ICloudSaveService;

// The three steps, each made once: download (compares the saves), data
// conflict (shows the choice), upload (the first upload of this device).
class CloudSaveStepsProcessor final : public ICloudSaveStepsProcessor {
public:
    // The UI model, logger and analytics model may be missing.
    CloudSaveStepsProcessor(ICloudSaveService& cloudSaveService, Brask::UICore::UIModel* uiModel,
                            SavingModel& savingModel, Korvane::Ormavel::Logger::ILogger* logger,
                            CloudAnalyticsModel* analyticsModel, CloudSaveData& data);
    ~CloudSaveStepsProcessor() override;

    ICloudSaveStep* CurrentCloudSaveStep() const override { return _current; }
    using ICloudSaveStepsProcessor::GetStepInstance;
    using ICloudSaveStepsProcessor::SetNewStep;

protected:
    void SetNewStep(std::type_index step) override;
    ICloudSaveStep& GetStepInstance(std::type_index step) override;

private:
    template <typename TStep>
    void Register(std::unique_ptr<TStep> step) {
        _steps.emplace(std::type_index(typeid(TStep)), std::move(step));
    }

    std::unordered_map<std::type_index, std::unique_ptr<ICloudSaveStep>> _steps;
    ICloudSaveStep* _current = nullptr;
};

}  // namespace Tundralis::CloudSave
