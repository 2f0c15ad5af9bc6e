/*
 * Compares the cloud save with the local one and, when the cloud is ahead or a conflict is still
 * unresolved, gathers both snapshots in a payload and moves the flow to the conflict window. The
 * window's clicks come back here: the cloud choice downloads and then marks the conflict resolved,
 * the local choice marks it resolved and goes on to the upload step. _payload and _choiceTaken
 * belong to the conflict shown last. All waiting work runs in _tasks and so ends with the step.
 */
#include "backend/cloudsave/steps/CloudSaveDownloadStep.h"

#include <exception>
#include <sstream>
#include <stdexcept>
#include <string>

#include "backend/cloud_ui/CloudSaveDataConflictWindow.h"
#include "backend/cloudsave/CloudAnalyticsModel.h"
#include "backend/cloudsave/CloudSaveData.h"
#include "backend/cloudsave/ICloudSaveService.h"
#include "backend/cloudsave/steps/CloudSaveDataConflictStep.h"
#include "backend/cloudsave/steps/CloudSaveUploadDataStep.h"
#include "backend/cloudsave/steps/ICloudSaveStepsProcessor.h"
#include "platform/core/Time.h"
#include "sdk/core/ILogger.h"
#include "spine/root/Game.h"
#include "spine/saving/SavingModel.h"

namespace Tundralis::CloudSave {

CloudSaveDownloadStep::CloudSaveDownloadStep(ICloudSaveStepsProcessor& processor, ICloudSaveService& cloudSaveService,
                                             Brask::UICore::UIModel* uiModel, SavingModel& savingModel,
                                             Korvane::Ormavel::Logger::ILogger* logger,
                                             CloudAnalyticsModel* analyticsModel, CloudSaveData& data)
    : _processor(processor),
      _cloudSaveService(cloudSaveService),
      _uiModel(uiModel),
      _savingModel(savingModel),
      _logger(logger),
      _analyticsModel(analyticsModel),
      _data(data),
      _alive(std::make_shared<CloudSaveDownloadStep*>(this)) {}

// Returns at the first wait; the comparison goes on in _tasks.
void CloudSaveDownloadStep::In() { _tasks.Start(DownloadSavesAsync()); }

// A comparison that fails decides nothing; the pause button is given back
// so the player is not left without it for the session.
Engine::Task<void> CloudSaveDownloadStep::DownloadSavesAsync() {
    bool cloudIsAhead = false;
    try {
        // Both questions are asked one after the other, even when the first says yes, so a failure
        // of either ends the comparison.
        const bool morePlaytime = co_await _cloudSaveService.IsCloudHasMorePlaytimeAsync();
        const bool moreQuests = co_await _cloudSaveService.HasCloudMorePassedQuestsAsync();
        cloudIsAhead = morePlaytime || moreQuests;
    } catch (const Engine::OperationCanceled&) {
        // Cancellation is how the owner stops the task, so it passes on without touching the pause
        // button.
        throw;
    } catch (...) {
        Game::UnblockPauseWindow();
        throw;
    }
    // Either measure is enough: a cloud with 3600 seconds against 1200 here is a conflict even
    // with fewer tasks done. With equal progress the window comes up only if an earlier conflict
    // was left unresolved.
    if (!cloudIsAhead && _data.IsConflictsResolved) {
        Game::UnblockPauseWindow();
        co_return;
    }
    // A task of its own: this one ends without waiting for it, and a failure there is logged
    // separately.
    _tasks.Start(DisplayCloudConflict());
}

Engine::Task<void> CloudSaveDownloadStep::DisplayCloudConflict() {
    auto payload = std::make_shared<CloudSaveDataConflictPayload>();
    payload->LocalData = _savingModel.GetSaveData();
    payload->CloudData = co_await _cloudSaveService.GetCloudData();
    // The window may keep the callbacks longer than the step lives. They hold only a weak pointer,
    // so a click after the step is freed does nothing.
    std::weak_ptr<CloudSaveDownloadStep*> alive = _alive;
    payload->OnLocalClick = [alive] {
        if (auto step = alive.lock()) (*step)->ChooseLocalData();
    };
    payload->OnCloudClick = [alive] {
        if (auto step = alive.lock()) (*step)->ChooseCloudData();
    };
    _payload = payload;
    // A new conflict may be answered again, even if an earlier one already was.
    _choiceTaken = false;
    // Must come before the change of step, because the conflict step reads its payload when it
    // shows the window.
    _processor.GetStepInstance<CloudSaveDataConflictStep>().SetConflictPayload(payload);
    _processor.SetNewStep<CloudSaveDataConflictStep>();
}

bool CloudSaveDownloadStep::TakeChoice() {
    // The first choice wins: a second click, on the same button or the other, does nothing until
    // the next conflict is prepared.
    if (_choiceTaken) return false;
    _choiceTaken = true;
    return true;
}

void CloudSaveDownloadStep::ChooseCloudData() {
    // A payload with no cloud snapshot has nothing to download.
    if (_payload != nullptr && !_payload->CloudData.has_value()) return;
    // Taken only after the snapshot check, so a click on an empty cloud side does not use up the
    // choice and the local side can still be picked.
    if (!TakeChoice()) return;
    if (_analyticsModel != nullptr) _analyticsModel->SendCloudConflictEvent("cloud");
    Game::UnblockPauseWindow();
    _tasks.Start(ChooseCloudDataAsync());
}

Engine::Task<void> CloudSaveDownloadStep::ChooseCloudDataAsync() {
    std::exception_ptr failure;
    try {
        HideConflictWindow();
        co_await DownloadCloudData();
        // Reached only after a successful download, since DownloadCloudData throws otherwise; the
        // cloud's record is then not marked resolved for a save that never arrived.
        co_await _cloudSaveService.SetConflictsResolved(true);
    } catch (const Engine::OperationCanceled&) {
        throw;
    } catch (...) {
        // The failure stops here and is logged below with its causes, so it does not reach the
        // general log of CloudTasks.
        failure = std::current_exception();
    }
    if (failure && _logger != nullptr)
        _logger->Error(std::string("[") + LogName + "] Failed to download cloud saves: " + CloudTasks::Describe(failure));
}

void CloudSaveDownloadStep::ChooseLocalData() {
    if (!TakeChoice()) return;
    if (_analyticsModel != nullptr) _analyticsModel->SendCloudConflictEvent("local");
    Game::UnblockPauseWindow();
    // Not awaited: the window is hidden and the upload step set as soon as this task reaches its
    // first wait.
    _tasks.Start(SetConflictsResolvedObservedAsync("ChooseLocalData"));
    HideConflictWindow();
    _processor.SetNewStep<CloudSaveUploadDataStep>();
}

Engine::Task<void> CloudSaveDownloadStep::SetConflictsResolvedObservedAsync(const char* source) {
    try {
        co_await _cloudSaveService.SetConflictsResolved(true);
    } catch (const Engine::OperationCanceled&) {
        throw;
    } catch (...) {
        // Keeps the original error as the cause, so the log reads "Conflicts resolve failed.
        // source=ChooseLocalData: " and then the cause's own text.
        std::throw_with_nested(std::runtime_error(std::string("Conflicts resolve failed. source=") + source));
    }
}

Engine::Task<void> CloudSaveDownloadStep::DownloadCloudData() {
    const double started = Engine::Time::RealtimeSinceStartup();
    const bool downloaded = co_await _cloudSaveService.DownloadAsync();
    // The service can answer false without throwing. Turning that into an exception makes the
    // caller skip marking the conflict resolved.
    if (!downloaded) throw std::runtime_error("Cloud save download failed. Conflict stays unresolved.");
    _data.IsConflictsResolved = true;
    if (_logger != nullptr) {
        std::ostringstream text;
        // The classic locale writes the seconds with a point, as in 1.5, whatever the global
        // locale is.
        text.imbue(std::locale::classic());
        text << "Cloud saves downloaded successfully in " << (Engine::Time::RealtimeSinceStartup() - started)
             << " seconds.";
        _logger->Info(text.str());
    }
}

void CloudSaveDownloadStep::HideConflictWindow() {
    if (Brask::UICore::UIModel* ui = _uiModel.Get()) ui->HideWindow<CloudSaveDataConflictWindow>();
}

}  // namespace Tundralis::CloudSave
