#pragma once

#include <memory>

#include "backend/cloud_ui/CloudSaveDataConflictPayload.h"
#include "backend/cloudsave/CloudTasks.h"
#include "backend/cloudsave/steps/ICloudSaveStep.h"
#include "platform/core/Object.h"
#include "ui_framework/facade/UIModel.h"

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
class ICloudSaveStepsProcessor;

// Compares the cloud save with the local one: lets play go on when the cloud
// is not ahead and conflicts are resolved, else asks the player to choose.
// Picking the cloud replaces the local save through the saving model (which
// reloads the game); keeping the local one marks conflicts resolved and
// makes the first upload. One choice per shown conflict counts.
class CloudSaveDownloadStep final : public ICloudSaveStep {
public:
    static constexpr const char* LogName = "CloudSaveDownloadStep";

    CloudSaveDownloadStep(ICloudSaveStepsProcessor& processor, ICloudSaveService& cloudSaveService,
                          Brask::UICore::UIModel* uiModel, SavingModel& savingModel,
                          Korvane::Ormavel::Logger::ILogger* logger, CloudAnalyticsModel* analyticsModel,
                          CloudSaveData& data);

    void In() override;
    void Out() override {}

    // Downloads the cloud save (the saving model reloads the game); fails
    // when the download did not happen.
    Engine::Task<void> DownloadCloudData();
    // Shows the data-conflict window over both snapshots.
    Engine::Task<void> DisplayCloudConflict();
    void ChooseCloudData();
    void ChooseLocalData();

    const CloudSaveDataConflictPayload* LastPayload() const { return _payload.get(); }

private:
    Engine::Task<void> DownloadSavesAsync();
    Engine::Task<void> ChooseCloudDataAsync();
    Engine::Task<void> SetConflictsResolvedObservedAsync(const char* source);
    void HideConflictWindow();
    // False when a choice was already taken for the shown conflict.
    bool TakeChoice();

    ICloudSaveStepsProcessor& _processor;
    ICloudSaveService& _cloudSaveService;
    Engine::Ref<Brask::UICore::UIModel> _uiModel;
    SavingModel& _savingModel;
    Korvane::Ormavel::Logger::ILogger* _logger;
    CloudAnalyticsModel* _analyticsModel;
    CloudSaveData& _data;
    std::shared_ptr<const CloudSaveDataConflictPayload> _payload;
    bool _choiceTaken = false;
    // The payload's actions reach this step only while it lives.
    std::shared_ptr<CloudSaveDownloadStep*> _alive;
    CloudTasks _tasks;
};

}  // namespace Tundralis::CloudSave
